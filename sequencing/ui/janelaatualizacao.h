#pragma once
// The main window's button that opens the chronological sequence updater.

#include <functional>

class QWidget;

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::seq::ui {

// "Atu. Sequências" (two lines: "  Atualizar Seq.  " and "  Arquivos     ") in the group
// "Gerador - SIMAM" of "SIM-AM"; the updater opens modal. Its "Mov. PPA" opens the plan's
// movement editor through 'abrirMovimentosPPA'.
void registrarJanelaAtualizacao(TFrmPrincipalKAVRO& principal, TDM& dm,
                                std::function<void(QWidget*)> abrirMovimentosPPA = {});

} // namespace kavro::seq::ui
