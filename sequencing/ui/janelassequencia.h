#pragma once
// The buttons of the main window that open the month locks, the sent-data control and the
// sequence manager.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::seq::ui {

// "Trava Atu. Seq.  ", "Dados Enviados" and "Gerenciar Sequ. " in "Configurações" of
// "SIM-AM", and "Trava   Sistema" in "Configurações" of "SIM-PCA"; every window modal but
// the sent-data control, an inner window.
void registrarJanelasSequencia(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::seq::ui
