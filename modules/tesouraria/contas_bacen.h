#pragma once
// The line and the sent mark of the two bank-account files.

#include "engine/layout.h"

namespace kavro::tesouraria {

engine::ListaCampos camposContaBacen();
engine::MarcaEnviado marcaContaBacen();

} // namespace kavro::tesouraria
