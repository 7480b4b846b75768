#pragma once
// The buttons of the official bodies and module responsibles on the main window.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::cadastros::ui {

// "Órgão Oficial" (an inner window) and "Resp. Módulos" (modal) in the group
// "Módulo Cadastros".
void registrarJanelasOrgaos(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::cadastros::ui
