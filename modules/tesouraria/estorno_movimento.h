#pragma once
// The two reversal files of daily movements (bank and cash): the same line over their tables.

#include "engine/layout.h"

#include <string>

namespace kavro::tesouraria {

std::string sqlEstornos(const char* tabela);
// 'itemAtualizacao': the updater item that numbers the reversals and names what they reverse.
engine::ListaCampos camposEstorno(const char* itemAtualizacao);

} // namespace kavro::tesouraria
