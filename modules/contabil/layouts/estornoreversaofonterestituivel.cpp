// "EstornoReversaoFonteRestituivel": the suite keeps no reversal of a restitutable amount's
// source, so none is undone; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoReversaoFonteRestituivel",
    .legenda = QStringLiteral("Estorno Reversão Fonte Restituível"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
