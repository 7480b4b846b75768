#pragma once
// The inconsistency checker's cross-check of the payments of the run's entity, month and
// year against the court's journal, run without generating any file.

#include "engine/execucao.h"

namespace kavro::contabil {

// Rule 5197: payments of budget commitments against account 6.2.2.1.3.04; rule 5198:
// payments of carried-over commitments against accounts 6.3.1.4 and 6.3.2.2. Records a
// finding (file "Pagamento") for each that differs; true when it recorded any.
bool Pagamento_MSG(engine::Execucao& execucao);

} // namespace kavro::contabil
