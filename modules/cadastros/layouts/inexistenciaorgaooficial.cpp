// "InexistenciaOrgaoOficial": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "InexistenciaOrgaoOficial",
    .legenda = QStringLiteral("Inexistência de Órgão Oficial."),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::cadastros
