// "RevisaoAlteracaoOrcamentaria": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "RevisaoAlteracaoOrcamentaria",
    .legenda = QStringLiteral("Revisão da Alteração Orçamentária."),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::layouts
