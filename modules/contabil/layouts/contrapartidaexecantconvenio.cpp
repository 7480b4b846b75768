// "ContrapartidaExecAntConvenio": the suite keeps no counterpart or early execution of
// agreements with own resources; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "ContrapartidaExecAntConvenio",
    .legenda = QStringLiteral("Contrapartida Exec. Ant. Convênio"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
