#pragma once
// The inconsistency checker's check of the secretaries: every unit of the entity's budget and
// of its plan actions needs an expense authoriser.

#include "engine/execucao.h"

namespace kavro::cadastros {

// Logs under "CadastroSecretario" each unit of the run's entity (outside power "99") that has
// no authoriser; true when it logged any.
bool CadastroSecretario_MSG(engine::Execucao& execucao);

} // namespace kavro::cadastros
