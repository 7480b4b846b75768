#include "modules/licitacoes/ui/janelaslicitacoes.h"

#include "modules/licitacoes/ui/frmempenhosweb.h"
#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::licitacoes::ui {

void abrirLicitacaoEnvioMes(TDM& dm, QWidget* parent) {
    TFrmLicitacaoEnvioMes janela(dm, parent);
    janela.exec();
}

void registrarJanelasLicitacoes(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"), QStringLiteral("Gerador Diário   "),
                             [&dm](QWidget* parent) {
                                 TFrmEmpenhosWeb janela(dm, parent);
                                 janela.exec();
                             });
    principal.adicionarBotao(QStringLiteral("Módulo Licitações"),
                             QStringLiteral("Enviar Licitação  "),
                             [&dm](QWidget* parent) { abrirLicitacaoEnvioMes(dm, parent); });
}

} // namespace kavro::licitacoes::ui
