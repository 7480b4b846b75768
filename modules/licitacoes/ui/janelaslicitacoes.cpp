/*
 * Connects the main window's buttons to the tender windows. Registration only stores functions; a
 * window is built when its button is used, runs modally on the stack and is destroyed on closing,
 * so each opening starts with a new one.
 */
#include "modules/licitacoes/ui/janelaslicitacoes.h"

#include "modules/licitacoes/ui/frmcorrigirparecerlicitacao.h"
#include "modules/licitacoes/ui/frmempenhosweb.h"
#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"
#include "modules/licitacoes/ui/frmlicitacaoitemficha.h"
#include "modules/licitacoes/ui/frmlicitacaositua.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::licitacoes::ui {

void abrirLicitacaoEnvioMes(TDM& dm, QWidget* parent) {
    TFrmLicitacaoEnvioMes janela(dm, parent);
    janela.exec();
}

namespace {

// Works for a dialog type that can be built from the data module and a parent; exec holds the call
// until the window is closed.
template <typename Janela> void abrirModal(TDM& dm, QWidget* parent) {
    Janela janela(dm, parent);
    janela.exec();
}

} // namespace

// The functions capture dm by reference, so it must outlive the buttons registered here. The
// parent is given at the time of the click.
void registrarJanelasLicitacoes(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"), QStringLiteral("Gerador Diário   "),
                             [&dm](QWidget* parent) {
                                 TFrmEmpenhosWeb janela(dm, parent);
                                 janela.exec();
                             });
    const QString grupo = QStringLiteral("Módulo Licitações");
    principal.adicionarBotao(grupo, QStringLiteral("Parecer Licitação"), [&dm](QWidget* parent) {
        abrirModal<TFrmCorrigirParecerLicitacao>(dm, parent);
    });
    principal.adicionarBotao(grupo, QStringLiteral("Situa. Licitação    "), [&dm](QWidget* parent) {
        abrirModal<TFrmLicitacaoSitua>(dm, parent);
    });
    principal.adicionarBotao(grupo, QStringLiteral("Ficha Licitação     "), [&dm](QWidget* parent) {
        abrirModal<TFrmLicitacaoItemFicha>(dm, parent);
    });
    principal.adicionarBotao(grupo, QStringLiteral("Enviar Licitação  "),
                             [&dm](QWidget* parent) { abrirLicitacaoEnvioMes(dm, parent); });
}

} // namespace kavro::licitacoes::ui
