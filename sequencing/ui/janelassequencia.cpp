/*
 * Adds four buttons to the main window, each with a handler that opens one window. The handlers
 * capture 'dm' by reference, so it must outlive the buttons.
 */
#include "sequencing/ui/janelassequencia.h"

#include "sequencing/ui/frmenvio.h"
#include "sequencing/ui/frmseqgerencia.h"
#include "sequencing/ui/frmtrava.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::seq::ui {

void registrarJanelasSequencia(TFrmPrincipalKAVRO& principal, TDM& dm) {
    const QString configuracoes = QStringLiteral("Configurações");
    // Shared by the "SIM-AM" and "SIM-PCA" buttons, so both open the same lock dialog.
    auto abrirTrava = [&dm](QWidget* parent) {
        TFrmTrava janela(dm, parent);
        janela.exec();
    };
    principal.adicionarBotao(configuracoes, QStringLiteral("Trava Atu. Seq.  "), abrirTrava);
    // Gets a factory instead of a stack object, because an inner window has to outlive the click.
    principal.adicionarBotao(configuracoes, QStringLiteral("Dados Enviados"),
                             principal.abrirInterna([&dm] { return new TFrmEnvio(dm); }));
    principal.adicionarBotao(configuracoes, QStringLiteral("Gerenciar Sequ. "),
                             [&dm](QWidget* parent) {
                                 TFrmSeqGerencia janela(dm, parent);
                                 janela.exec();
                             });
    principal.adicionarBotaoPca(configuracoes, QStringLiteral("Trava   Sistema"), abrirTrava);
}

} // namespace kavro::seq::ui
