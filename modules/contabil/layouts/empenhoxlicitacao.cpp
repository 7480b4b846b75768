// "EmpenhoXLicitacao": the tender behind each commitment of the month.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {

using namespace engine;

// The commitment keeps the modality as free text; the first pattern that matches decides.
const bool registrado = registrarLayout({
    .nome = "EmpenhoXLicitacao",
    .legenda = QStringLiteral("Empenho X Licitação"),
    .consulta = std::string("SELECT DISTINCT P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP,"
                            " E.CODAUDESP AS ENTIDADE_EMPENHO, F.CODAUDESP AS ENTIDADE_LICITACAO,"
                            " L.NUMPRO, L.ANO AS ANO_LICITACAO,"
                            " CASE WHEN P.LICIT LIKE '%CONVITE%' THEN '1'"
                            "  WHEN P.LICIT LIKE '%TOMADA%' THEN '2'"
                            "  WHEN P.LICIT LIKE '%CONCORR%' THEN '3'"
                            "  WHEN P.LICIT LIKE '%CONCURSO%' THEN '4'"
                            "  WHEN P.LICIT LIKE '%LEILÃO%' THEN '5'"
                            "  WHEN P.LICIT LIKE '%PREGÃO%' THEN '6'"
                            "  WHEN P.LICIT LIKE '%DISPEN%' THEN '7'"
                            "  WHEN P.LICIT LIKE '%INEXIGIB%' THEN '8' END AS MODALI") +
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

} // namespace
} // namespace kavro::contabil
