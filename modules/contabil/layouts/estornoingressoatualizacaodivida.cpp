// "EstornoIngressoAtualizacaoDivida": the month's reversals of debt inflows and updates.

#include "engine/layout.h"
#include "modules/contabil/divida_movimentos.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// CODINGRESSO and ANOINGRESSO must stay the same in both calls: the query has to select the very
// columns that camposEstornoDivida is told to read for the reversed inflow, so renaming one means
// renaming it in both places.
const bool registrado = registrarLayout({
    .nome = "EstornoIngressoAtualizacaoDivida",
    .legenda = QStringLiteral("Estorno Ingresso Atualização Dívida"),
    .consulta = movimentosDivida("PR_INGRESSODIVIDA_ESTORNO",
                                 "CODINGRESSO, ANOINGRESSO, DTLAN, VALOR, MOTIVO"),
    .campos = {codigoEntidade(),
               camposEstornoDivida("CODINGRESSO", "ANOINGRESSO",
                                   "Estorno de Ingresso e de Atualização da Dívida")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
