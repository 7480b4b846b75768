// "RealizacaoMensalReceitaFonte": the revenue collected in the month per revenue code, source and
// source complement, with the deductions under their "9" code.

#include "modules/contabil/receitafonte_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace receita_fonte;

const bool realizacao = registrarLayout({
    .nome = "RealizacaoMensalReceitaFonte",
    .legenda = QStringLiteral("Realização Mensal Receita Fonte"),
    .consulta =
        arrecadacoes("R.VAREC > 0", "R.VAREC") + " UNION ALL " + deducoes() + " ORDER BY 1, 2, 3",
    .campos = campos(),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
