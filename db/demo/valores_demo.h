#pragma once
// Short forms of the values the demo's inserts bind: text typed in UTF-8 here and stored
// in Windows-1252, integers, NULL, dates and amounts given in cents.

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
inline db::Param dt(int a, int m, int d) {
    return db::Date{a, m, d};
}
inline db::Param reais(std::int64_t centavos) {
    return db::Decimal(centavos, 2);
}

} // namespace kavro::demo
