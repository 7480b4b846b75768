#pragma once
// The journal's opening entries of the entity's cash and bank accounts in the suite's current
// year, as the two opening-balance files add them up.

#include "engine/execucao.h"

#include <string>

namespace kavro::tesouraria {

// Columns of CONDIA_TCE D, CONPLA_TCE C and DESCON A, each amount with two decimals; 'contas'
// (a condition on them) selects the accounts.
std::string sqlLancamentosDeAbertura(const std::string& colunas, const char* contas);
bool naAbertura(engine::Execucao& execucao);

} // namespace kavro::tesouraria
