/*
 * Adds the button that opens the inconsistency checker as a modal dialog, built anew for each call
 * and destroyed once exec() returns; dm is held by reference and must outlive the button.
 */
#include "engine/ui/janelainconsistencia.h"

#include "engine/ui/frminconsistencia.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::engine::ui {

void registrarJanelaInconsistencia(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"), QStringLiteral("Inconsistências  "),
                             [&dm](QWidget* parent) {
                                 TFrmInconsistencia janela(dm, parent);
                                 janela.exec();
                             });
}

} // namespace kavro::engine::ui
