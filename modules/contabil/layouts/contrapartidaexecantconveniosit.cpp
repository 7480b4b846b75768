// "ContrapartidaExecAntConvenioSIT": the suite keeps no counterpart or early execution of the
// transfer system's agreements; the court receives the file always empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "ContrapartidaExecAntConvenioSIT",
    .legenda = QStringLiteral("Contrapartida Exc. Ant. Convênio SIT"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
