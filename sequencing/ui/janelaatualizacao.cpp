#include "sequencing/ui/janelaatualizacao.h"

#include "sequencing/ui/frmatualizaviewliq.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::seq::ui {

void registrarJanelaAtualizacao(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"),
                             QStringLiteral("  Atualizar Seq.  \n  Arquivos     "),
                             [&dm](QWidget* parent) {
                                 TFrmAtualizaViewliq janela(dm, parent);
                                 janela.exec();
                             });
}

} // namespace kavro::seq::ui
