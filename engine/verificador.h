#pragma once
// A layout's checks without generating its file: the whole-file checks and, over the rows the
// file would read, the row checks and the fields' own checks. Nothing is written and nothing
// is marked; the inconsistency checker runs files this way.

#include "engine/layout.h"

namespace kavro::engine {

// Records the layout's findings in the run's log; answers whether there were any. Stops at the
// next row once the run's stop flag is set.
bool verificarLayout(const Layout& layout, Execucao& execucao);

} // namespace kavro::engine
