/*
 * Gives two main-window buttons one shared action, built from a factory for TFrmEntidade. The
 * factory captures dm by reference, so dm must outlive the buttons.
 */
#include "engine/ui/janelaentidade.h"

#include "engine/ui/frmentidade.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::engine::ui {

void registrarJanelaEntidade(TFrmPrincipalKAVRO& principal, TDM& dm) {
    auto abrir = principal.abrirInterna([&dm] { return new TFrmEntidade(dm); });
    const QString grupo = QStringLiteral("Configurações");
    principal.adicionarBotao(grupo, QStringLiteral("Entidades          "), abrir);
    principal.adicionarBotaoPca(grupo, QStringLiteral("Entidades"), abrir);
}

} // namespace kavro::engine::ui
