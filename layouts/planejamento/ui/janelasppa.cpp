/*
 * Puts the Unidade Medida button under Módulo Planejamento; each click opens a new modal
 * TFrmRelacMedida. The callback keeps a reference to dm, which must outlive the button.
 */
#include "layouts/planejamento/ui/janelasppa.h"

#include "layouts/planejamento/ui/frmrelacmedida.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::planejamento::ui {

void registrarJanelasPpa(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Módulo Planejamento"),
                             QStringLiteral("Unidade Medida  "), [&dm](QWidget* parent) {
                                 TFrmRelacMedida janela(dm, parent);
                                 janela.exec();
                             });
}

} // namespace kavro::planejamento::ui
