// "EstornoContrapartidaExecAntConvenioSIT": the suite keeps no counterpart or early execution of
// the transfer system's agreements, so none is reversed; the court receives the file always
// empty.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

const bool registrado = engine::registrarLayout({
    .nome = "EstornoContrapartidaExecAntConvenioSIT",
    .legenda = QStringLiteral("Estorno Contrapartida Exec. Ant. Convênio SIT"),
    .sempreVazio = true,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
