#pragma once
// `PessoaAM_MSG`: the checks of one row of the person registry as the "PessoaAM" file reads
// it. Each failed check appends one row to the error log; the row is still written.

#include "engine/layout.h"

namespace kavro::cadastros {

void PessoaAM_MSG(const engine::Registro& r, engine::Achados& achados);

} // namespace kavro::cadastros
