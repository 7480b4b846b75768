#pragma once
// The multi-year plan's part of the inconsistency checker's planning module, run after the
// budget's routines: for a city hall, the month's programme, indicator and action movements;
// in the opening of the exercise also the plan's yearly values against the accounts, the
// millennium goals and the final programmes without indicator. Findings go to the run's log
// under each routine's file.

#include "engine/execucao.h"

namespace kavro::planejamento {

// Whether any routine found errors. Once the run's stop flag is set, the routines not yet
// started are skipped and the answer is what was found so far.
bool verificarPlanoPlurianual(engine::Execucao& execucao);

} // namespace kavro::planejamento
