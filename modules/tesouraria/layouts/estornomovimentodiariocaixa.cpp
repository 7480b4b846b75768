// "EstornoMovimentoDiarioCaixa": the month's reversals of cash movements as the chronological
// updater numbered them, each naming the movement it reverses.

#include "modules/tesouraria/estorno_movimento.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "EstornoMovimentoDiarioCaixa",
    .legenda = QStringLiteral("Estorno Movimento Diário Caixa"),
    .consulta = sqlEstornos("PR_MOVIMENTODIARIOCAIXAEST"),
    .campos = camposEstorno("Movimento Diário Caixa (Estorno)"),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
