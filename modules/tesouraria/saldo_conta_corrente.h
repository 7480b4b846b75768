#pragma once
// The aid the two bank-movement files leave in the run's SQL log: a query that totals the
// entity's bank movements per account and court account up to the run month, with the balance
// (credits minus debits) and its sense, for the user to compare with the bank's.

#include "engine/contexto.h"

#include <string>

namespace kavro::tesouraria {

// Windows-1252 text with the run's values written in; it is shown, never run by us.
std::string ajudaSaldoContaCorrente(const engine::ContextoRemessa& contexto);

} // namespace kavro::tesouraria
