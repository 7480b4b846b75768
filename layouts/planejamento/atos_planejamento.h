#pragma once
// The acts that the LDO and LOA files name, looked up in the act registry as the run sees it.

#include "engine/execucao.h"

#include <string>

namespace kavro::planejamento {

// The court code of the budget guidelines law of the exercise (scope "LDO", not excluded), as
// a sub-select that binds the exercise by name; NULL when the registry has none.
inline constexpr const char* kAtoLdo =
    "(SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO = 'LDO'"
    " AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
    " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";

// The same code read on its own; empty when there is none.
std::string atoLdo(engine::Execucao& execucao);

} // namespace kavro::planejamento
