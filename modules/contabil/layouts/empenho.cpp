// "Empenho": the month's commitments, one line per commitment with its reinforcements summed.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Reversals are reported by their own file: only positive rows are summed.
const bool registrado = registrarLayout({
    .nome = "Empenho",
    .legenda = QStringLiteral("Empenho"),
    .consulta = std::string("SELECT EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, P.NEMPG,"
                            " SUM(P.VADEM) AS VADEM") +
                kEmpenhoFichaEntidade + " INNER JOIN DESFOR F ON F.CODIF = P.CODIF WHERE" +
                kOrcamentario + " AND P.VADEM > 0 AND" + kEmpenhoDoMes +
                " GROUP BY 1, 2 ORDER BY 1, 2",
    .campos = {codigoEntidade(), N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), V("vlEmpenho", 16, "VADEM")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
