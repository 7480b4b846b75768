#pragma once
// The person registry's button on the main window.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::cadastros::ui {

// "Pessoas" in the group "Módulo Cadastros": opens `TFrmPessoaAM` as the inner window.
void registrarJanelasPessoas(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::cadastros::ui
