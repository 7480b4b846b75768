// "EstornoDetalheBem": the suite keeps no reversals of asset details; the court's file always
// holds its single line of zero codes.

#include "modules/patrimonio/linha_sem_estorno.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout(
    layoutSemEstorno("EstornoDetalheBem", QStringLiteral("Estorno Detalhe Bem")));

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
