#pragma once
// The asset windows on the main window's navigation bar.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::patrimonio::ui {

void registrarJanelasPatrimonio(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::patrimonio::ui
