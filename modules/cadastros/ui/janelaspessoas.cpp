#include "modules/cadastros/ui/janelaspessoas.h"

#include "modules/cadastros/ui/frmpessoaam.h"
#include "shell/ui/frmprincipal.h"

#include <QToolButton>

namespace kavro::cadastros::ui {

void registrarJanelasPessoas(TFrmPrincipalKAVRO& principal, TDM& dm) {
    QToolButton* b = principal.adicionarBotao(
        QStringLiteral("Módulo Cadastros"), QStringLiteral("Pessoas                 "),
        principal.abrirInterna([&dm] { return new TFrmPessoaAM(dm); }));
    const QString dica = QStringLiteral(
        "Cadastro Único de Pessoas do sistema. \rImporta informações de pessoas do sistema com a "
        "finalidade de atender o arquivo PessoaAM.txt.");
    // "\r" is the message boxes' line break; a tool tip breaks at "\n".
    b->setToolTip(QString(dica).replace('\r', '\n'));
}

} // namespace kavro::cadastros::ui
