#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavro::db {

// A failure reported by Firebird, with what the server said about it.
class DbError : public std::runtime_error {
public:
    DbError(std::string message, int sqlCode, std::vector<std::intptr_t> gdsCodes,
            std::string sqlState = {});

    int sqlCode() const { return sqlCode_; }
    // The first GDS code of the status vector (0 when the failure is ours).
    std::intptr_t gdsCode() const { return gdsCodes_.empty() ? 0 : gdsCodes_.front(); }
    const std::vector<std::intptr_t>& gdsCodes() const { return gdsCodes_; }
    bool hasGds(std::intptr_t code) const;
    const std::string& sqlState() const { return sqlState_; }

private:
    int sqlCode_;
    std::vector<std::intptr_t> gdsCodes_;
    std::string sqlState_;
};

} // namespace kavro::db
