#pragma once
// The planning adjustment windows of the multi-year plan on the main window's navigation bar.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::planejamento::ui {

void registrarJanelasPpa(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::planejamento::ui
