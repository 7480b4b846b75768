#pragma once
// The text of an error as UTF-8, whoever raised it: our own messages are UTF-8, the
// server's and those that quote the suite's data may be Windows-1252.

#include <exception>
#include <string>
#include <string_view>

namespace kavro::engine {

bool utf8Valido(std::string_view texto);
std::string textoUtf8(const std::exception& e);

} // namespace kavro::engine
