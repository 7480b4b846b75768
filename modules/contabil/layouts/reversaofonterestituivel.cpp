// "ReversaoFonteRestituivel": the suite keeps no reversal of a restitutable amount's source; the
// court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "ReversaoFonteRestituivel",
    .legenda = QStringLiteral("Reversão Fonte Restituível"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
