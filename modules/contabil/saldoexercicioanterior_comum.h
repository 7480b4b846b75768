// What the two opening-balance files of the deposit and realizable accounts share: the
// journal's opening entries per source and creditor, their check and their line.
#pragma once

#include "engine/layout.h"

#include <string>

namespace kavro::contabil::saldo_anterior {

// The opening entries of the financial accounts that 'contas' (a condition on D.BALCO) selects.
std::string consulta(const char* contas);
void SaldoExercicioAnterior_MSG(const engine::Registro& r, engine::Achados& achados);
engine::ListaCampos campos(engine::FonteCampo fonte);
bool naAbertura(engine::Execucao& execucao);

} // namespace kavro::contabil::saldo_anterior
