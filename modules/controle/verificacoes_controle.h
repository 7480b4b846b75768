#pragma once
// The court's rules over the internal-control files.

#include "engine/layout.h"

namespace kavro::controle {

// A vehicle without its asset: the court cannot place its readings.
void HodometroHorimetro_MSG(const engine::Registro& r, engine::Achados& achados);

} // namespace kavro::controle
