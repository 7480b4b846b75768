// "RevisaoPrevisaoInicialReceita": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "RevisaoPrevisaoInicialReceita",
    .legenda = QStringLiteral("Revisão da Previsão Inicial da Receita."),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::layouts
