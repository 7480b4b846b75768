#pragma once
// The opening cross-check of the commitments carried over (rules 5107 and 5108): the sums of
// the unprocessed and processed payables inscribed against the journal's opening entries on
// the accounts 5.3.1 and 5.3.2. The inconsistency checker runs it; it writes no file.

#include "engine/execucao.h"

namespace kavro::contabil {

// For the run's entity, month and exercise. Records its findings under
// "MovimentoContabilMensal" in the run's log and answers whether there were any.
bool MovimentoContabilMensal_INCONS(engine::Execucao& execucao);

} // namespace kavro::contabil
