#pragma once
// What the debt movement files share: the rows the chronological updater numbered for the
// run, and the line of a reversal of an inflow or of a write-off.

#include "engine/campo.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavro::layouts {

// The rows of the updater's table 'tabela' for the entity's court code, the working year and
// the run month, in the order of their numbers.
std::string movimentosDivida(std::string_view tabela, std::string_view colunas);

// The line of a reversal, after the entity code: its number, the working year, the reversed
// movement's number and year, the date, the amount and the reason.
// 'item': the updater's item that numbers the reversals and copies the origin's number.
std::vector<engine::Campo> camposEstornoDivida(const char* colunaOrigem, const char* colunaAno,
                                               const char* item);

} // namespace kavro::layouts
