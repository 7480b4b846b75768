// "EstornoRealizacaoMensalReceitaFonte": the collections of the month reversed, as the positive
// amount reversed.

#include "modules/contabil/receitafonte_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace receita_fonte;

const bool estorno = registrarLayout({
    .nome = "EstornoRealizacaoMensalReceitaFonte",
    .legenda = QStringLiteral("Estorno Realização Mensal Receita Fonte"),
    .consulta = arrecadacoes("R.VAREC < 0", "-R.VAREC") + " ORDER BY 1, 2, 3",
    .campos = campos(),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
