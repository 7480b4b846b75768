#pragma once
// The single value a test asks of its database: the first column of the statement's first
// row, "<null>" when it is null and "<nada>" when there is no row.

#include "shell/cp1252.h"
#include "shell/db/connection.h"

#include <string>

namespace kavro::test {

// As the database stores it (Windows-1252).
inline std::string primeiroValor(db::Connection& c, const std::string& sql) {
    auto q = c.query(sql);
    return q.next() ? (q.isNull(0) ? "<null>" : q.text(0)) : "<nada>";
}

// In UTF-8, to compare with the accented texts of the test.
inline std::string primeiroValorUtf8(db::Connection& c, const std::string& sql) {
    auto q = c.query(sql);
    return q.next() ? (q.isNull(0) ? "<null>" : cp1252ToUtf8(q.text(0))) : "<nada>";
}

} // namespace kavro::test
