#pragma once
// The inconsistency checker's rules on the settlements of the run's entity, month and year,
// run without generating any file. Each records its findings in the run's log and answers
// whether it recorded any.

#include "engine/execucao.h"

namespace kavro::contabil {

// Rule 5179: settlements of budget and unprocessed carried-over commitments against the
// journal's settled-credit accounts 6.2.2.1.3.03 and 6.3.1.3.
bool Regra5179_Liquidacao(engine::Execucao& execucao);
// Rule 5180: settlements of unprocessed carried-over commitments against account 6.3.1.3.
bool Regra5180_Liquidacao(engine::Execucao& execucao);
// Rule 5181: each settlement against the total of all its documents.
bool Regra5181_Liquidacao(engine::Execucao& execucao);
// Rule 5182: each settlement reversal against the total of all its reversed documents.
bool Regra5182_EstornoLiquidacao(engine::Execucao& execucao);

} // namespace kavro::contabil
