// "EmpenhoXLicitacao": the tender behind each commitment of the month.

#include "engine/layout.h"
#include "engine/modalidade.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Links each commitment to its tender in two steps: P.NUMLIC finds the CADLICITACAO row, whose own
// NUMLIC finds the CADLIC record with the process number and year. Both joins are inner, so a
// commitment without a tender gives no line. The issuing entity comes from E and the tender's from
// F, so the two codes can differ. The modality is derived from the commitment's LICIT, not from
// the tender record.
const bool registrado = registrarLayout({
    .nome = "EmpenhoXLicitacao",
    .legenda = QStringLiteral("Empenho X Licitação"),
    .consulta = std::string("SELECT DISTINCT P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP,"
                            " E.CODAUDESP AS ENTIDADE_EMPENHO, F.CODAUDESP AS ENTIDADE_LICITACAO,"
                            " L.NUMPRO, L.ANO AS ANO_LICITACAO, " +
                            sqlModalidade("P.LICIT") + " AS MODALI") +
                kEmpenhoFichaEntidade +
                " INNER JOIN CADLICITACAO CL ON CL.NLICITACAO = P.NUMLIC"
                " INNER JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC"
                " INNER JOIN TABEMPRESA F ON F.EMPRESA = L.EMPRESA WHERE" +
                kOrcamentario + " AND P.VADEM > 0 AND" + kEmpenhoDoMes + " ORDER BY 2, 1",
    .campos = {codigoEntidade(), N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               N("idPessoaEmitente", 7, "ENTIDADE_EMPENHO"),
               N("idPessoaLicitacao", 7, "ENTIDADE_LICITACAO"), S("nrProcesso", 9, "NUMPRO"),
               N("nrAnoProcesso", 4, "ANO_LICITACAO"), S("tpModalidade", 2, "MODALI")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
