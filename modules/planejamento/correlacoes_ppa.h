#pragma once
// The correlation of plan actions with the guidelines and the other plans, as derived tables
// for the correlation files. An action is correlated when it belongs to a miscellaneous law
// (another plan) or its programme is in the guidelines as in the plan (`PPA` = `LDO`); the
// others are reported as not correlated. Only the actions of the run's entity.

#include <string>

namespace kavro::planejamento {

// ORDEM, CODACAO, LEI (the action's law), LEI_CORRELACIONADA, TABELA_CORRELACIONADA (its
// tag), ANOINI (first year of the action's plan): January's actions, the actions an
// alteration law includes and the versions it makes, in the month it starts.
std::string acoesCorrelacionadas();
// CODACAO, LEI (the alteration law), LEI_CORRELACIONADA (the action's miscellaneous law),
// DTINIALT, JUSTIFICATIVA: correlated actions an alteration law excludes, in the month it
// starts.
std::string correlacoesCanceladas();
// SEQ_ORDCRO_NCORR, CODACAO, LEI, TIPO ("1" included, "2" excluded): the actions not
// correlated, numbered by the chronological updater.
std::string acoesNaoCorrelacionadas();

} // namespace kavro::planejamento
