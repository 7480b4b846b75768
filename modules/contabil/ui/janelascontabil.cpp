/*
 * Adds the module's buttons to the main window. One template supplies the action behind them, so a
 * further window needs a constructor taking (TDM&, QWidget*), an exec method and a line in
 * registrarJanelasContabil.
 */
#include "modules/contabil/ui/janelascontabil.h"

#include "modules/contabil/ui/frmchequeop.h"
#include "modules/contabil/ui/frmliqrp.h"
#include "modules/contabil/ui/frmportaltransparencia.h"
#include "modules/contabil/ui/frmreceitas.h"
#include "modules/contabil/ui/frmtransferencia.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::contabil::ui {

namespace {

template <typename Janela> void botao(TFrmPrincipalKAVRO& principal, TDM& dm, const char* legenda) {
    // The window lives on the stack: exec blocks until it closes, and the next click builds a
    // fresh one. dm is captured by reference and must outlive the button.
    principal.adicionarBotao(QStringLiteral("Módulo Contábil"), QString::fromUtf8(legenda),
                             [&dm](QWidget* parent) {
                                 Janela janela(dm, parent);
                                 janela.exec();
                             });
}

} // namespace

void registrarJanelasContabil(TFrmPrincipalKAVRO& principal, TDM& dm) {
    botao<TFrmLiqRP>(principal, dm, " Liquid. de RAP     ");
    botao<TFrmTransferencia>(principal, dm, " &Transferência       ");
    botao<TFrmChequeOP>(principal, dm, "&Ord. Pgto.              ");
    botao<TFrmReceitas>(principal, dm, "&Receitas                ");
    botao<TFrmPortalTransparencia>(principal, dm, "Portal Transparência");
}

} // namespace kavro::contabil::ui
