// "RevisaoPrevisaoInicialDespesa": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "RevisaoPrevisaoInicialDespesa",
    .legenda = QStringLiteral("Revisão da Previsão Inicial da Despesa."),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
