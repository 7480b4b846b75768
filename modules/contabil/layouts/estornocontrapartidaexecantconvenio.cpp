// "EstornoContrapartidaExecAntConvenio": the suite keeps no counterpart or early execution of
// agreements, so none is reversed; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoContrapartidaExecAntConvenio",
    .legenda = QStringLiteral("Estorno Contrapartida Exec. Ant. Convênio"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
