#pragma once
// The search condition of the lookup windows: "JOSE;SILVA" finds the rows whose field
// begins with JOSE and also contains SILVA, without regard to case.

#include "shell/db/value.h"

#include <QString>

#include <string>
#include <string_view>

namespace kavro::util {

struct FiltroPesquisa {
    // " (Upper(CAMPO) like CAST(? AS VARCHAR(n)))" once per piece, joined by " AND ";
    // one "?" per value.
    std::string condicao;
    // The LIKE patterns in order, upper case, Windows-1252.
    db::Params valores;
};

// 'campo' is a column name chosen by the program, never by the user; what the user typed
// travels as bound values. Pieces are separated by ";": every piece but the last is
// trimmed, the first must begin the field and the others occur anywhere in it. An empty
// text matches every row.
FiltroPesquisa Filtro_Pesquisa(std::string_view campo, const QString& texto);

} // namespace kavro::util
