// "BaixaOrgaoOficial": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "BaixaOrgaoOficial",
    .legenda = QStringLiteral("Baixa do Órgão Oficial."),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
