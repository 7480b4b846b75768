#pragma once
// The checks of a commitment's detail line: the expense authoriser of the allocation's unit
// and the creditor against the person registry and the check digits of its document.

#include "engine/achados.h"
#include "engine/registro.h"

#include <optional>
#include <string>

namespace kavro::contabil {

// The CPF of the authoriser of the row's power, organ and unit; none when the unit has none.
std::optional<std::string> autorizadorDaFicha(const engine::Registro& r);

// `DetalheEmpenho_MSG`: the missing authoriser, then the four creditor checks, each on its
// own. Reads PODER, ORGAO, UNIDADE, NEMPG, FICHA, CODIF, CODTIP and INSMF.
void DetalheEmpenho_MSG(const engine::Registro& r, engine::Achados& achados);

} // namespace kavro::contabil
