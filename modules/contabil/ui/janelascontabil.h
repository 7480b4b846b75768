#pragma once
// The accounting completion windows on the main window's navigation bar.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::contabil::ui {

void registrarJanelasContabil(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::contabil::ui
