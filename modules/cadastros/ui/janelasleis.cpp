/*
 * Adds the three law buttons to the main window, each with an action that builds its dialog on the
 * stack and runs it. exec() blocks until the dialog closes and the object is then destroyed, so
 * each click starts with a fresh window.
 */
#include "modules/cadastros/ui/janelasleis.h"

#include "modules/cadastros/ui/frmleiato.h"
#include "modules/cadastros/ui/frmleidiarias.h"
#include "modules/cadastros/ui/frmleisdiversas.h"
#include "shell/tdm.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::cadastros::ui {

// The actions keep dm by reference and run long after this function returns, so dm must live as
// long as the buttons.
void registrarJanelasLeis(TFrmPrincipalKAVRO& principal, TDM& dm) {
    const QString grupo = QStringLiteral("Módulo Cadastros");
    principal.adicionarBotao(grupo, QStringLiteral("Leis e Atos             "),
                             [&dm](QWidget* parent) {
                                 TFrmLeiAto janela(dm, parent);
                                 janela.exec();
                             });
    principal.adicionarBotao(grupo, QStringLiteral("Lei Diária                "),
                             [&dm](QWidget* parent) {
                                 // The folder is read at the click, not at registration.
                                 TFrmLeiDiarias janela(dm.config().dataFolder(), parent);
                                 janela.exec();
                             });
    principal.adicionarBotao(grupo, QStringLiteral("Leis Diversas        "),
                             [&dm](QWidget* parent) {
                                 TFrmLeisDiversas janela(dm, parent);
                                 janela.exec();
                             });
}

} // namespace kavro::cadastros::ui
