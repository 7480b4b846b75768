#pragma once
// The budget parameters (PARAMORC) hold one row: the budget law of the exercise. Files that
// set the budget law apart read it here, so that a table with no row or with several is a
// finding the clerk can act on instead of a failed sub-select or a filter that matches nothing.

#include "engine/achados.h"
#include "engine/execucao.h"

#include <cstdint>
#include <optional>

namespace kavro::planejamento {

// The budget law's number; empty (and one finding, record 0, in 'achados') unless the
// parameters are exactly one row with a law.
std::optional<std::int64_t> leiDoOrcamento(engine::Execucao& execucao,
                                           engine::AchadosArquivo& achados);

} // namespace kavro::planejamento
