#pragma once
// Values bound to statement parameters.

#include "shell/db/datetime.h"
#include "shell/db/decimal.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kavro::db {

struct Null {};
// Bytes for a BLOB parameter (text blobs travel in WIN1252 like every other text).
struct BlobBytes {
    std::string bytes;
};

// Text is Windows-1252, as exchanged with the database.
using Param = std::variant<Null, std::int64_t, std::string, Decimal, Date, Timestamp, BlobBytes>;
using Params = std::vector<Param>;

inline Param param(int v) {
    return static_cast<std::int64_t>(v);
}
inline Param param(std::int64_t v) {
    return v;
}
inline Param param(const char* v) {
    return std::string(v);
}
inline Param param(std::string v) {
    return v;
}

} // namespace kavro::db
