/*
 * Puts the multi-year plan's windows on the navigation bar and opens the movement editor on
 * request. The button callbacks build their window through abrir at the moment of the click, and
 * hold dm by reference, so it must outlive the main window's buttons.
 */
#include "modules/planejamento/ui/janelasppa.h"

#include "modules/planejamento/ui/frmacao.h"
#include "modules/planejamento/ui/frmacaoapura.h"
#include "modules/planejamento/ui/frmindicadorexercicioanterior.h"
#include "modules/planejamento/ui/frmmovimentosppa.h"
#include "modules/planejamento/ui/frmrelacmedida.h"
#include "shell/messagesink.h"
#include "shell/suiteconfig.h"
#include "shell/tdm.h"
#include "shell/ui/frmprincipal.h"

#include <QToolButton>

#include <cstdlib>

namespace kavro::planejamento::ui {

namespace {

// Blocks until the window closes and drops its result. The arguments are forwarded, so a TDM
// reaches the window by reference.
template <typename Janela, typename... Args> void abrir(Args&&... args) {
    Janela janela(std::forward<Args>(args)...);
    janela.exec();
}

} // namespace

const QString& avisoMetaFisicaDesde2015() {
    // Built on the first call and kept, which lets the function return a reference.
    static const QString aviso = QStringLiteral(
        "A partir de 2015, a avalidação de metas e ações deve ser informado no módulo PPA.\r\r"
        "Formulário: Módulo PPA >> Menu LDO >> Evolução dos Indicadores e Ações (Acumulado). "
        "\r\rOBS: Configurar este formulário como Tipo de Execução da LDO = \"ANUAL\". ");
    return aviso;
}

void registrarJanelasPpa(TFrmPrincipalKAVRO& principal, TDM& dm) {
    const QString grupo = QStringLiteral("Módulo Planejamento");
    principal.adicionarBotao(grupo, QStringLiteral("Unidade Medida  "),
                             [&dm](QWidget* parent) { abrir<TFrmRelacMedida>(dm, parent); });
    // Offered, though hidden as the suite has it: no file reads what it keeps.
    principal
        .adicionarBotao(grupo, QStringLiteral("Ind. Exerc. Ant.  "),
                        [&dm](QWidget* parent) {
                            // The data folder is read at the click, not when the button is
                            // registered.
                            abrir<TFrmIndicadorExercicioAnterior>(dm.config().dataFolder(), parent);
                        })
        ->hide();
    principal.adicionarBotao(grupo, QStringLiteral("Alter. de Ações    "),
                             [&dm](QWidget* parent) { abrir<TFrmAcao>(dm, parent); });
    principal.adicionarBotao(grupo, QStringLiteral("Meta Física Realiz."), [&dm](QWidget* parent) {
        // The exercise is held as text and read at each click: "2014" still opens the window,
        // "2015" gets only the notice. Text that is no number gives 0 and so opens the window.
        if (std::atoi(dm.CadCli().FExercicio.c_str()) > 2014) {
            messages().show(MessageKind::Information, avisoMetaFisicaDesde2015());
            return;
        }
        abrir<TFrmAcaoApura>(dm, parent);
    });
}

void abrirMovimentosPPA(TDM& dm, QWidget* parent) {
    abrir<TFrmMovimentosPPA>(dm, parent);
}

} // namespace kavro::planejamento::ui
