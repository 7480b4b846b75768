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

// The plan the server chooses for each of the layout's queries (in the order of its readings;
// none for rows built in memory), as the server's legacy text.
struct PlanoLeitura {
    int leitura = 0;       // 1 for the main reading
    std::string plano;     // "PLAN JOIN (...)", one line per query block
    std::string detalhado; // the server's tree ("SET EXPLAIN"), naming each stream's table
};
std::vector<PlanoLeitura> planosDoLayout(const Layout& layout, db::Transaction& transacao,
                                         const ContextoRemessa& contexto);

// The plan findings of the layout's queries (engine/plano.h), one sentence each naming the
// layout, the reading and the plan; empty when the layout declares why its plan is fine.
std::vector<std::string> conferirPlanos(const Layout& layout, db::Transaction& transacao,
                                        const ContextoRemessa& contexto);

} // namespace kavro::engine
