#pragma once
// Short forms of the values the demo's inserts bind: text typed in UTF-8 here and stored
// in Windows-1252, integers, and NULL.

#include "shell/cp1252.h"
#include "shell/db/value.h"

namespace kavro::demo {

inline db::Param s(const char* utf8) {
    return utf8ToCp1252(utf8);
}
inline db::Param n(std::int64_t v) {
    return v;
}
inline db::Param nulo() {
    return db::Null{};
}

} // namespace kavro::demo
