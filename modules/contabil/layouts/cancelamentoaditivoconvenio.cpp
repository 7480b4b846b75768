// "CancelamentoAditivoConvenio": the suite keeps no cancellation of an agreement's amendment;
// the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "CancelamentoAditivoConvenio",
    .legenda = QStringLiteral("Cancelamento Aditivo Convênio"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
