// "DadoComplementarEmpenho": commitments on extraordinary credit, with the commitment that
// each row complements.

#include "engine/layout.h"
#include "modules/contabil/campos_contabil.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A group's positive sum is the committed value, a negative one the reversal.
const bool registrado = registrarLayout({
    .nome = "DadoComplementarEmpenho",
    .legenda = QStringLiteral("DadoComplementarEmpenho"),
    .consulta = std::string("SELECT EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, P.NEMPG,"
                            " '1' AS TIPODADOCOMPLEMENTAR, AN.NEMPG AS NRESTORNO,"
                            " EXTRACT(YEAR FROM AN.DATAE) AS ANOESTORNO,"
                            " IIF(SUM(P.VADEM) > 0, SUM(P.VADEM), 0) AS VADEM,"
                            " IIF(SUM(P.VADEM) < 0, SUM(P.VADEM), 0) AS ESTORNO") +
                kEmpenhoFichaEntidade +
                " INNER JOIN DESFOR F ON F.CODIF = P.CODIF"
                " LEFT JOIN DESPES AN ON AN.PK_DESPES = P.FK_DESPES WHERE" +
                kOrcamentario + " AND D.CREDITO = 'EX' AND P.VADEM <> 0 AND" + kEmpenhoDoMes +
                " GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 4",
    .campos = {codigoEntidade(), N("nrSequencial", 9, contadorRegistro),
               N("nrAnoAplicacao", 4, exercicio), N("nrEmpenho", 9, "NEMPG"),
               N("nrAnoEmpenho", 4, "ANOEMP"), codigoEntidade("idPessoaEmitente"),
               S("tpDadoComplementarEmpenho", 3, "TIPODADOCOMPLEMENTAR"),
               V("vlEmpenho", 16, "VADEM"), N("nrEstorno", 9, "NRESTORNO"),
               N("nrAnoEstorno", 4, "ANOESTORNO"), V("vlEstorno", 16, "ESTORNO"),
               N("nrReversao", 9, fixo("")), N("nrAnoReversao", 4, fixo(""))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
