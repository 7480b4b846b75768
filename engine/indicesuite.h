#pragma once
// The indexes a suite database needs for a month to run in seconds: each named by its table
// and leading columns, since a municipality's database names its indexes its own way. The
// stand-in schema has every one of them (db/schema); README lists them for the administrator.

#include "shell/db/connection.h"

#include <string_view>
#include <vector>

namespace kavro::engine {

struct IndiceNecessario {
    std::string_view tabela;
    std::vector<std::string_view> colunas; // the index's first columns, in this order
    std::string_view uso;                  // what reads through it
};

const std::vector<IndiceNecessario>& indicesNecessarios();

// The needed indexes the database lacks: none active, ascending, on the table whose first
// columns are these. Reads the system tables with bound values.
std::vector<IndiceNecessario> indicesAusentes(db::Transaction& transacao);

} // namespace kavro::engine
