#pragma once
// Reading and binding the optional values of the registries the windows edit: a NULL is an
// empty value, an empty text is stored as NULL, text goes to the database in Windows-1252.

#include "shell/cp1252.h"
#include "shell/db/connection.h"

#include <QString>

#include <optional>

namespace kavro::cadastros::valores {

inline std::optional<int> inteiro(const db::Cursor& c, int i) {
    if (c.isNull(i)) return std::nullopt;
    return static_cast<int>(c.integer(i));
}
inline std::optional<db::Date> data(const db::Cursor& c, int i) {
    if (c.isNull(i)) return std::nullopt;
    return c.date(i);
}
inline QString texto(const db::Cursor& c, int i) {
    return fromCp1252(c.text(i)).trimmed();
}

inline db::Param valor(const std::optional<int>& v) {
    return v ? db::param(*v) : db::Param(db::Null{});
}
inline db::Param valor(const std::optional<db::Date>& d) {
    return d ? db::Param(*d) : db::Param(db::Null{});
}
inline db::Param valor(const std::string& cp1252) {
    return cp1252.empty() ? db::Param(db::Null{}) : db::Param(cp1252);
}
inline db::Param valor(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() ? db::Param(db::Null{}) : db::Param(utf8ToCp1252(t.toStdString()));
}

} // namespace kavro::cadastros::valores
