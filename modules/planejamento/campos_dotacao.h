#pragma once
// The classification of an expense appropriation as the budget files write it: its nature
// (category to element, with sub-element and detail "00"), and its place in the budget (organ
// to project, the source's complement, the appropriation kind "1" and the source).

#include "engine/campo.h"

#include <vector>

namespace kavro::layouts {

std::vector<engine::Campo> camposNaturezaDespesa();
// Organ, unit, function, sub-function, programme and project.
std::vector<engine::Campo> camposFuncional();
std::vector<engine::Campo> camposFuncionalDotacao();

} // namespace kavro::layouts
