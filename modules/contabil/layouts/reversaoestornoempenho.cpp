// "ReversaoEstornoEmpenho": the suite undoes no reversal, so the file is always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "ReversaoEstornoEmpenho",
    .legenda = QStringLiteral("Reversão Estorno Empenho"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
