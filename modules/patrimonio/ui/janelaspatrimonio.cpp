/*
 * Puts two buttons under "Módulo Patrimônio" on the main window, each opening one asset dialog.
 * The dialog is built at the click and run modally, so connection and data folder are read afresh
 * each time and its state ends with it.
 */
#include "modules/patrimonio/ui/janelaspatrimonio.h"

#include "modules/patrimonio/ui/frmalterapat.h"
#include "modules/patrimonio/ui/frmrelacionartipobens.h"
#include "shell/tdm.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::patrimonio::ui {

// The callbacks hold dm by reference, so it must outlive the buttons.
void registrarJanelasPatrimonio(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Módulo Patrimônio"),
                             QStringLiteral("Tipo de Bens         "), [&dm](QWidget* parent) {
                                 TFrmRelacionarTipoBens janela(dm.Conexao(),
                                                               dm.config().dataFolder(), parent);
                                 janela.exec();
                             });
    principal.adicionarBotao(QStringLiteral("Módulo Patrimônio"),
                             QStringLiteral("Alter. Patrimônio "), [&dm](QWidget* parent) {
                                 TFrmAlteraPat janela(dm.Conexao(), dm.config().dataFolder(),
                                                      parent);
                                 janela.exec();
                             });
}

} // namespace kavro::patrimonio::ui
