#pragma once
// Where the cash or bank movement number of a treasury row comes from. The updater's items
// "Movimento Diário Caixa" and "Movimento Diário Conta Bancária" number the month's movements;
// the payment, transfer and deposit items copy the number of the movement their row went
// through (the updater tells the clerk to run them again after a renumbering).

#include "engine/campo.h"

#include <string>
#include <vector>

namespace kavro::contabil {

// 'colunaTipo' holds the row's kind: one of 'tiposCaixa' went through the cash, one of
// 'tiposBanco' through a bank account; any other kind moved neither and carries no movement
// number.
engine::OrigemPorLinha origemMovimento(std::string colunaTipo, std::vector<std::string> tiposCaixa,
                                       std::vector<std::string> tiposBanco);

} // namespace kavro::contabil
