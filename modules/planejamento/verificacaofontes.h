#pragma once
// The two checks of the court's sources that the main window makes when it opens: every
// application code related to a court combination, and the standard source table up to date
// for the exercise.

#include "shell/db/connection.h"

namespace kavro::planejamento {

// Whether some application code has no related combination (a database without application
// codes has none to relate).
bool haCodigoSemFonte(db::Connection& conexao);

// Whether the standard source table lacks a source that the exercise's remittances name:
// "003" and "1020"; after 2020 also "1036" and "1041"; after 2022 also "1051", "1052",
// "1057", "1059", "1062" and a combination of the treasury's source "501".
bool fontesDesatualizadas(db::Connection& conexao, int exercicio);

// Both checks, as the main window makes them: a warning for unrelated codes, and the
// standard-source update (after saying so) when the table is stale. They only inform.
void verificarFontesNaAbertura(db::Connection& conexao, int exercicio);

} // namespace kavro::planejamento
