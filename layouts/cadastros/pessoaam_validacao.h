#pragma once
// `PessoaAM_MSG`: the checks of one row of the person registry as the "PessoaAM" file reads
// it. Each failed check appends one row to the error log; the row is still written.

#include "engine/layout.h"

namespace kavro::cadastros {

// True when at least one check failed.
bool PessoaAM_MSG(const engine::Registro& r, engine::TDmGerar& g);

} // namespace kavro::cadastros
