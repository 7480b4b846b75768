/*
 * Adds the planning button that opens the source relation window. Each click builds a new dialog
 * and runs it modally, while dm is held by reference and must outlive the button.
 */
#include "modules/planejamento/ui/janelasfontes.h"

#include "modules/planejamento/ui/frmrelacionarfonte.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::planejamento::ui {

void registrarJanelasFontes(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Módulo Planejamento"),
                             QStringLiteral("Relacionar             \n  Fontes               "),
                             [&dm](QWidget* parent) {
                                 TFrmRelacionarFonte janela(dm, parent);
                                 janela.exec();
                             });
}

} // namespace kavro::planejamento::ui
