#pragma once
// Check digits of the Brazilian taxpayer numbers (modulus 11). Punctuation and blanks
// around and between the digits are ignored; the number must have exactly its own count
// of digits. A number made of one repeated digit passes the arithmetic but is never
// issued, so it is invalid. Neither check ever fails: a bad text is simply invalid.

#include <string_view>

namespace kavro::util {

// CPF: 11 digits, the last two being check digits ("123.456.789-09").
bool Valida_CPF(std::string_view texto);

// CNPJ: 14 digits, the last two being check digits ("11.222.333/0001-81").
bool Valida_CNPJ(std::string_view texto);

} // namespace kavro::util
