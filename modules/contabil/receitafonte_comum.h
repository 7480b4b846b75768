// What "RealizacaoMensalReceitaFonte" and "EstornoRealizacaoMensalReceitaFonte" share: the
// month's collections per revenue code, source and source complement, and their line.
#pragma once

#include "engine/layout.h"

#include <string>

namespace kavro::contabil::receita_fonte {

// Collections (or reversals) on the entity's budget revenue allocations of the run month,
// summed per code, source, complement and month.
std::string arrecadacoes(const char* condicao, const char* valor);
// Deductions under the deducted revenue's code with "9" for its first digit.
std::string deducoes();
engine::ListaCampos campos();

} // namespace kavro::contabil::receita_fonte
