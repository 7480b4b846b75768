#pragma once
// The checker's reconciliations of the initial budget with the journal's control accounts;
// true when a total differs, each finding logged under its file's name.

#include "engine/execucao.h"

namespace kavro::planejamento {

// The entity's appropriations against 5.2.2.1.1.01 (initial credit) of the year.
bool PrevisaoInicialDespesa_MSG(engine::Execucao& execucao);
// The entity's gross revenue forecast against 5.2.1.1.1 and its deductions against 5.2.1.1.2,
// both in January; up to two findings in one call.
bool PrevisaoInicialReceita_MSG(engine::Execucao& execucao);
// The entity's budgeted revenue totals against 5.2.1.1 in January.
bool ConsolidacaoLOA_MSG(engine::Execucao& execucao);
// The revenue collection forecast against 7.2.2.1.1.01 and the disbursement schedule against
// 7.2.3.1.1.01, both in the run's month.
bool ProgramacaoFinanceira_MSG(engine::Execucao& execucao);

} // namespace kavro::planejamento
