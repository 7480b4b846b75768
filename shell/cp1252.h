#pragma once
// Windows-1252, the code page of the suite's database and of the court's files.
// Inside the core, data text is kept as Windows-1252 bytes (one byte, one character);
// the program's own texts are UTF-8 in the source and Qt works in UTF-16.

#include <QString>

#include <string>
#include <string_view>

namespace kavro {

// A character that Windows-1252 cannot hold becomes "?".
std::string utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view cp1252);
std::string toCp1252(const QString& text);
QString fromCp1252(std::string_view cp1252);

} // namespace kavro
