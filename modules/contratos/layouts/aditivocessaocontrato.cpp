// "AditivoCessaoContrato": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "AditivoCessaoContrato",
    .legenda = QStringLiteral("Aditivo Cessão Contrato"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
