#pragma once
// Reads the plan the server chose for a query and names what makes a month slow on a large
// municipality: a table scan of a large table on the inner side of a nested-loop join (read
// again for every outer row), and a combination of indexes (typically the month's date range
// with a key) on the inner side, whose bitmap the server rebuilds for every outer row. A query
// written "L.DATAE + 0 BETWEEN ..." keeps the range out of the inner side.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::engine::plano {

// The suite's tables that grow by the tens of thousands of rows a year in a large
// municipality (journal, commitments, settlements, payments, treasury movements...).
const std::vector<std::string_view>& tabelasGrandes();
bool tabelaGrande(std::string_view tabela);

// The table behind each stream name ("D" -> "DESPES", "V A" -> "PA"), read from the server's
// detailed plan ('Table "DESPES" as "D"').
std::map<std::string, std::string> tabelasDosFluxos(std::string_view planoDetalhado);

// One sentence per finding, in Portuguese, naming the stream and what it does. The plan is the
// server's legacy text ("PLAN JOIN (D NATURAL, L INDEX (A, B))"), one line per query block;
// a stream missing from 'tabelas' is taken to be named after its table. A text the reader
// cannot follow is itself a finding. With 'subconsultasPorLinha' the subqueries' plans (every
// line before the statement's own) are taken as run for every row, as a correlated subquery
// is: a large table scanned or indexes combined there is a finding too.
std::vector<std::string> problemas(std::string_view plano,
                                   const std::map<std::string, std::string>& tabelas = {},
                                   bool subconsultasPorLinha = false);

} // namespace kavro::engine::plano
