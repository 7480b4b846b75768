// The assets' routines of the inconsistency checker: the opening balances of the assets (from
// the 2014 exercise on) and the detail of each asset's type.

#include "engine/inconsistencias.h"
#include "modules/patrimonio/verificacoes_patrimonio.h"

namespace kavro::patrimonio {
namespace {

using engine::Execucao;

const bool registradas = [] {
    engine::registrarInconsistencia(engine::ModuloInconsistencia::Patrimonio,
                                    {"SaldoAnteriorBem_INCONS", 1, [](Execucao& e) {
                                         return e.contexto().exercicio >= 2014 &&
                                                SaldoAnteriorBem_INCONS(e);
                                     }});
    engine::registrarInconsistencia(engine::ModuloInconsistencia::Patrimonio,
                                    {"Bem_MSGDETALHE", 2, [](Execucao& e) {
                                         engine::AchadosArquivo achados(e.log(), "Bem", nullptr);
                                         return Bem_MSGDETALHE(e, achados);
                                     }});
    return true;
}();

} // namespace
} // namespace kavro::patrimonio
