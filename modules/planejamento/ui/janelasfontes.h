#pragma once
// The planning windows of the court's sources on the main window's navigation bar.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::planejamento::ui {

void registrarJanelasFontes(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::planejamento::ui
