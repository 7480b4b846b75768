// "EstornoMovimentoDiarioContaBancaria": the month's reversals of bank movements as the
// chronological updater numbered them, each naming the movement it reverses.

#include "modules/tesouraria/estorno_movimento.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "EstornoMovimentoDiarioContaBancaria",
    .legenda = QStringLiteral("Estorno Movimento Diário Conta Bancária"),
    .consulta = sqlEstornos("PR_MOVIMENTODIARIOBANCOEST"),
    .campos = camposEstorno("Movimento Diário Conta Bancária (Estorno)"),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
