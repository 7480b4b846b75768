// "EmpenhoXIntervencao": the month's works commitments (element 51) and the work each pays.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The inner join on CODOBRA drops commitments not tied to a work, and VADEM > 0 those without a
// positive value. ORDER BY 2, 1 sorts by year and then number, which holds only while these two
// columns come before kColunasObra.
const bool registrado = registrarLayout({
    .nome = "EmpenhoXIntervencao",
    .legenda = QStringLiteral("Empenho X Intervenção"),
    .consulta = std::string("SELECT DISTINCT P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, ") +
                kColunasObra + contabil::kEmpenhoFichaEntidade +
                " INNER JOIN CADOBRA O ON O.SEQUENCIAL = P.CODOBRA WHERE" +
                contabil::kOrcamentarioOuResto + " AND P.VADEM > 0 AND P.ELEMENTO = '51' AND" +
                contabil::kEmpenhoDoMes + " ORDER BY 2, 1, O.SEQUENCIAL",
    .campos = {codigoEntidade(), N("nrEmpenho", 9, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               identificacaoObra()},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
