#pragma once
// The court's number of the suppliers' bank accounts (`DESFOR_BANCO.SEQ_ORDCRO`): every
// account without one gets the next after the largest in use, in the order of supplier, bank,
// branch and account.

#include "shell/db/connection.h"

namespace kavro::tesouraria {

// Numbers in 'tx', which holds the lock on the largest number until it ends: a second
// numbering at the same time waits for it, and fails rather than give a number twice.
// Answers how many accounts were numbered.
long long numerarContasCredor(db::Transaction& tx);

} // namespace kavro::tesouraria
