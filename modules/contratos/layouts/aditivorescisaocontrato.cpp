// "AditivoRescisaoContrato": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "AditivoRescisaoContrato",
    .legenda = QStringLiteral("Aditivo Rescisão Contrato"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
