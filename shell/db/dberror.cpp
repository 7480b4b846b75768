/*
 * Carries a database failure's text as a std::runtime_error, with its codes alongside.
 */
#include "shell/db/dberror.h"

#include <algorithm>

namespace kavro::db {

DbError::DbError(std::string message, int sqlCode, std::vector<std::intptr_t> gdsCodes,
                 std::string sqlState)
    : std::runtime_error(std::move(message)), sqlCode_(sqlCode), gdsCodes_(std::move(gdsCodes)),
      sqlState_(std::move(sqlState)) {}

// Searches the whole list, whereas gdsCode() answers only its first entry.
bool DbError::hasGds(std::intptr_t code) const {
    return std::find(gdsCodes_.begin(), gdsCodes_.end(), code) != gdsCodes_.end();
}

} // namespace kavro::db
