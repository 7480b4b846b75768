#pragma once
// The entity configuration window's buttons on the main window ("Configurações", on both
// pages).

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::engine::ui {

void registrarJanelaEntidade(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::engine::ui
