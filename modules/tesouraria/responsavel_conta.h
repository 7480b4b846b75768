#pragma once
// The entity's treasurer as the responsible of each of its bank accounts: the rows, the
// check and the fields the treasurer file and its discharge share.

#include "engine/layout.h"

#include <string>

namespace kavro::tesouraria {

// 'condicao' is added to the selection (the discharge's month).
std::string sqlResponsaveisConta(const char* condicao);
// The end of the mandate is checked only for the discharge.
void ResponsavelContaBancaria_MSG(const engine::Registro& r, engine::Achados& achados, bool baixa);
engine::Campo inicioMandato();

} // namespace kavro::tesouraria
