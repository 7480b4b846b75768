#pragma once
// The buttons of the law windows on the main window.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::cadastros::ui {

// "Leis e Atos", "Lei Diária" and "Leis Diversas" in the group "Módulo Cadastros", each
// opening its window modally.
void registrarJanelasLeis(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::cadastros::ui
