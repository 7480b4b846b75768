#pragma once
// The main window's button that opens the chronological sequence updater.

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::seq::ui {

// "Atu. Sequências" (two lines: "  Atualizar Seq.  " and "  Arquivos     ") in the group
// "Gerador - SIMAM" of "SIM-AM"; the updater opens modal.
void registrarJanelaAtualizacao(TFrmPrincipalKAVRO& principal, TDM& dm);

} // namespace kavro::seq::ui
