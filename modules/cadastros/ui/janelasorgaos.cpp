/*
 * Adds two buttons to the main window: one action comes from abrirInterna() with a factory for the
 * window, the other runs a dialog on the stack.
 */
#include "modules/cadastros/ui/janelasorgaos.h"

#include "modules/cadastros/ui/frmorgaooficial.h"
#include "modules/cadastros/ui/frmrespmodulo.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::cadastros::ui {

void registrarJanelasOrgaos(TFrmPrincipalKAVRO& principal, TDM& dm) {
    const QString grupo = QStringLiteral("Módulo Cadastros");
    principal.adicionarBotao(grupo, QStringLiteral("Órgão Oficial         "),
                             principal.abrirInterna([&dm] { return new TFrmOrgaoOficial(dm); }));
    // dm is captured by reference and must outlive the button.
    principal.adicionarBotao(grupo, QStringLiteral("Resp. Módulos    "), [&dm](QWidget* parent) {
        TFrmRespModulo janela(dm, parent);
        janela.exec();
    });
}

} // namespace kavro::cadastros::ui
