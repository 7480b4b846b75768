#pragma once
// Checks a layout's declaration against a database without reading any row: every query
// prepares, every column a field or a sent mark names is among the query's outputs, every
// sent mark prepares. A wrong name then fails the tests, not a clerk's month.

#include "engine/layout.h"

#include <string>
#include <vector>

namespace kavro::engine {

// The problems found, one sentence each; empty when the declaration fits the database.
std::vector<std::string> conferirLayout(const Layout& layout, db::Transaction& transacao,
                                        const ContextoRemessa& contexto);

} // namespace kavro::engine
