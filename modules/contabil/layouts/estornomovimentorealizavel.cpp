// "EstornoMovimentoRealizavel": the suite reverses a realizable movement by a movement of the
// opposite kind, never by a reversal of its own; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoMovimentoRealizavel",
    .legenda = QStringLiteral("Estorno Movimento Realizável"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
