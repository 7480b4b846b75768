// "InexistenciaOrgaoOficial": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "InexistenciaOrgaoOficial",
    .legenda = QStringLiteral("Inexistência de Órgão Oficial."),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
