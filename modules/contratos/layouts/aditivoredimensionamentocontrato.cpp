// "AditivoRedimensionamentoContrato": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::contratos {
namespace {

const bool registrado = engine::registrarLayout({
    .nome = "AditivoRedimensionamentoContrato",
    .legenda = QStringLiteral("Aditivo Redimensionamento Contrato"),
    .sempreVazio = true,
});

} // namespace
} // namespace kavro::contratos
