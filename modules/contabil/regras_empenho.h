#pragma once
// The inconsistency checker's rules on the commitments of the run's entity, month and year,
// run without generating any file. Each records its finding in the run's log and answers
// whether it recorded one.

#include "engine/execucao.h"

namespace kavro::contabil {

// Rule 5174: the month's budget commitments (reversals included) against the journal's
// credits minus debits of the committed-credit account 6.2.2.1.3.01.
bool Regra5174_Empenho(engine::Execucao& execucao);

} // namespace kavro::contabil
