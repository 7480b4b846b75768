#include "engine/ui/janelaentidade.h"

#include "engine/ui/frmentidade.h"
#include "shell/apperror.h"
#include "shell/ui/frmprincipal.h"

namespace kavro::engine::ui {

void registrarJanelaEntidade(TFrmPrincipalKAVRO& principal, TDM& dm) {
    auto abrir = [&principal, &dm](QWidget*) {
        try {
            principal.abrirJanelaInterna(new TFrmEntidade(dm));
        } catch (...) {
            AppException(std::current_exception());
        }
    };
    const QString grupo = QStringLiteral("Configurações");
    principal.adicionarBotao(grupo, QStringLiteral("Entidades          "), abrir);
    principal.adicionarBotaoPca(grupo, QStringLiteral("Entidades"), abrir);
}

} // namespace kavro::engine::ui
