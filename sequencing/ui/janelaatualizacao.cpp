/*
 * Adds the main window's button whose click builds the updater dialog on the stack and runs it
 * modally. The handler keeps a reference to 'dm', which must outlive the button, but its own copy
 * of the callback.
 */
#include "sequencing/ui/janelaatualizacao.h"

#include "sequencing/ui/frmatualizaviewliq.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::seq::ui {

void registrarJanelaAtualizacao(TFrmPrincipalKAVRO& principal, TDM& dm,
                                std::function<void(QWidget*)> abrirMovimentosPPA) {
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"),
                             QStringLiteral("  Atualizar Seq.  \n  Arquivos     "),
                             [&dm, abrirMovimentosPPA](QWidget* parent) {
                                 TFrmAtualizaViewliq janela(dm, parent);
                                 // An empty callback is not handed over, so the window keeps its
                                 // own initial state.
                                 if (abrirMovimentosPPA)
                                     janela.setAbrirMovimentosPPA(abrirMovimentosPPA);
                                 janela.exec();
                             });
}

} // namespace kavro::seq::ui
