#pragma once
// The question asked before the sent marks of every row shown are changed at once, in the
// windows that hold those marks.

namespace kavro::ui {

// "IMPORTANTE": true when the user answers Yes (No when nobody can answer).
bool confirmarMarcacaoEnvio();

} // namespace kavro::ui
