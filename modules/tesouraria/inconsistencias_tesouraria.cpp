// The treasury's routine of the inconsistency checker: the entity's bank accounts.

#include "engine/inconsistencias.h"
#include "modules/tesouraria/contabancaria_msg.h"

namespace kavro::tesouraria {
namespace {

const bool registrada = engine::registrarInconsistencia(
    engine::ModuloInconsistencia::Tesouraria,
    {"ContaBancaria_MSG", 1, [](engine::Execucao& e) { return ContaBancaria_MSG(e); }});

} // namespace
} // namespace kavro::tesouraria
