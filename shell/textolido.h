#pragma once
// A text column as the windows and registries show it: from the database's Windows-1252,
// without the blanks CHAR columns come padded with.

#include "shell/cp1252.h"
#include "shell/db/connection.h"

#include <QString>

namespace kavro {

inline QString textoLido(const db::Cursor& c, int i) {
    return fromCp1252(c.text(i)).trimmed();
}

} // namespace kavro
