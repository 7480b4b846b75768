#pragma once
// Date and number operations shared by the generators and the windows.

#include "shell/db/decimal.h"

#include <QString>

#include <string>
#include <string_view>

namespace kavro::util {

// True when the trimmed text is empty or one of the forms in which the suite writes "no
// date": "/  /", "//", the day zero of the database (30/12/1899 in its orders and
// separators) and the all-zero dates.
bool Data_Vazia(std::string_view texto);

// The last day of a month as two digits ("28" to "31"), or empty for a month outside 1 to 12.
// Throws std::invalid_argument when the month or the year is not a whole number.
std::string Ultimo_Dia(std::string_view mes, std::string_view ano);

// The value rounded half away from zero to at most 'casas' decimals (0 to 18). Exact:
// the decimal value is rounded, never a binary approximation of it.
db::Decimal Arredonda(db::Decimal valor, int casas);

// The program's version: major, minor, release and build joined by ".".
QString Versao_Programa();

} // namespace kavro::util
