// "RevisaoPrevisaoInicialDespesa": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "RevisaoPrevisaoInicialDespesa",
    .legenda = QStringLiteral("Revisão da Previsão Inicial da Despesa."),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::layouts
