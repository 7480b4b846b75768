#pragma once
// The inconsistency checker's button on the main window ("Gerador - SIMAM").

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::engine::ui {

void registrarJanelaInconsistencia(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::engine::ui
