// "EstornoMovimentacaoBem": the suite keeps no reversals of asset movements; the court's file
// always holds its single line of zero codes.

#include "modules/patrimonio/linha_sem_estorno.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout(
    layoutSemEstorno("EstornoMovimentacaoBem", QStringLiteral("Estorno Movimentação Bem")));

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
