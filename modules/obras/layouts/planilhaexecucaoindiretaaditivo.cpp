// "PlanilhaExecucaoIndiretaAditivo": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::obras {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "PlanilhaExecucaoIndiretaAditivo",
    .legenda = QStringLiteral("Obras Públicas"),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::obras
