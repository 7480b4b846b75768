// "CancelamentoMatriculaINSS": the court's table declares it always empty.

#include "engine/layout.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "CancelamentoMatriculaINSS",
    .legenda = QStringLiteral("Obras Públicas"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
