// The works module's routine of the inconsistency checker: the inspectors of the month's
// construction works.

#include "engine/inconsistencias.h"
#include "modules/obras/responsabilidadetecnica_msg.h"

namespace kavro::obras {
namespace {

const bool registrada =
    engine::registrarInconsistencia(engine::ModuloInconsistencia::Obras,
                                    {"ResponsabilidadeTecnica_MSG", 1, [](engine::Execucao& e) {
                                         return ResponsabilidadeTecnica_MSG(e);
                                     }});

} // namespace
} // namespace kavro::obras
