// The registries' routines of the inconsistency checker: the legal acts the exercise needs and
// the secretaries of the units. An opening checks nothing here.

#include "engine/inconsistencias.h"
#include "modules/cadastros/cadastrosecretario_unidades.h"
#include "modules/cadastros/leiato_registro.h"

namespace kavro::cadastros {
namespace {

using engine::Execucao;

bool registrar(int ordem, std::string_view nome, std::function<bool(Execucao&)> rodar) {
    return engine::registrarInconsistencia(engine::ModuloInconsistencia::Cadastros,
                                           {nome, ordem, [rodar = std::move(rodar)](Execucao& e) {
                                                return !e.contexto().abertura() && rodar(e);
                                            }});
}

const bool registradas = [] {
    registrar(1, "LeiAto_MSG", [](Execucao& e) {
        return LeiAto_MSG(RegistroLeiAto::carregar(e.leitura()),
                          QString::fromStdString(e.contexto().exercicioTexto()), e.log());
    });
    registrar(2, "CadastroSecretario_MSG", CadastroSecretario_MSG);
    return true;
}();

} // namespace
} // namespace kavro::cadastros
