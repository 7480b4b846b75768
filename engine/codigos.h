#pragma once
// The court's positional splits of two codes that several families write: an account of the
// court's chart (19 digits) as twelve fields, and a dotted revenue code (23 characters) as
// eleven.

#include "engine/campo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::engine {

// CLASSE, GRUPO, SUBGRUPO, TITULO, SUBTITULO (one digit each), ITEM, SUBITEM, N8 to N12 (two
// each), taken by position from the account's digits (separators are ignored). A short account
// gives empty parts at its end.
std::array<std::string, 12> partesConta(std::string_view conta);
// Characters 1, 2, 3, 4, 6-7, 9, 11, 13-14, 16-17, 19-20 and 22-23 of the dotted code.
std::array<std::string, 11> partesReceita(std::string_view codigo);

// The twelve fields of the account in 'coluna' (N 1 five times, then N 2 seven times).
std::vector<Campo> camposConta(std::string coluna);
// The same twelve fields as text (S 1 five times, then S 2 seven times): an account that is
// absent gives twelve empty fields.
std::vector<Campo> camposContaTexto(std::string coluna);
// The eleven fields of the revenue code in 'coluna' (N 1 four times, N 2, N 1, N 1, N 2 four
// times).
std::vector<Campo> camposReceita(std::string coluna);
// The revenue's full classification as the revenue files write it: the eleven fields, the
// constant "00", the working year and the constant "99".
std::vector<Campo> camposClassificacaoReceita(std::string coluna);

// The court's deduction kind of a revenue code, by its first two characters: "91" "2", "92"
// "3", "93" "4", "95" and "97" "5", "94", "96" and "98" "99", any other "1" (not a deduction).
std::string tipoDeducaoReceita(std::string_view codigo);

// The SQL expression of the code a revenue-chart row is reported under: its own code
// ('codigo', usually "<alias>.CODRE") when its origin ('origem') is empty or is a code reported
// unchanged (type 'S'), its origin code otherwise.
std::string sqlCodigoReceitaInformado(std::string_view codigo, std::string_view origem);

} // namespace kavro::engine
