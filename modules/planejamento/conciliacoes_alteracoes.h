#pragma once
// The checker's reconciliations of the budget alterations with the journal's control
// accounts; true when a total differs, each finding logged under its file's name.

#include "engine/execucao.h"

namespace kavro::planejamento {

// The additions of the month's decrees against the additional credits booked in the run's
// month: all of them (5.2.2.1.2.01), the special ones (.02) and the extraordinary ones (.03).
bool AlteracaoOrcamentaria_MSG(engine::Execucao& execucao);
// The year's revenue forecast alterations against the reestimate (5.2.1.2.1.01) and, for the
// deduction codes, the inflation correction (5.2.1.2.1.02).
bool PrevisaoAtualizadaReceita_MSG(engine::Execucao& execucao);

} // namespace kavro::planejamento
