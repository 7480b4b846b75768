#pragma once
// The bank-account registry check: the run entity's accounts whose key is not a number and
// the branches of those accounts without municipality or state. Run at the start of the two
// bank-account files and by the inconsistency checker, outside any run.

#include "engine/achados.h"
#include "engine/execucao.h"

namespace kavro::tesouraria {

// Records the findings under the file "ContaBancaria", as findings of the file 'achados'
// belongs to; the file's rows are still written.
void ContaBancaria_MSG(engine::Execucao& execucao, engine::AchadosArquivo& achados);
// Outside a run: records the findings in the run's log and answers whether there were any.
bool ContaBancaria_MSG(engine::Execucao& execucao);

} // namespace kavro::tesouraria
