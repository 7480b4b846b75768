#pragma once

#include "engine/tdmgerar.h"
#include "shell/tdm.h"

namespace kavro::engine {

// What a run needs, taken from the program's base data module.
Sessao sessaoDe(TDM& dm);

} // namespace kavro::engine
