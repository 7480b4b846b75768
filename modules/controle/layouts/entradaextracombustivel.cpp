// "EntradaExtraCombustivel": the suite keeps no fuel received outside the budget; the court
// receives the file empty.

#include "engine/layout.h"

namespace kavro::controle {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EntradaExtraCombustivel",
    .legenda = QStringLiteral("Entrada Extra Combustível"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::controle
