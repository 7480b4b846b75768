// "RevisaoAlteracaoOrcamentaria": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "RevisaoAlteracaoOrcamentaria",
    .legenda = QStringLiteral("Revisão da Alteração Orçamentária."),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
