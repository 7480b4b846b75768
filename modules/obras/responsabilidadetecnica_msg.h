#pragma once
// The inspectors' check of the month's construction works: each must have an inspector, and
// its first inspector a CPF and a CREA. Run at the start of "ResponsabilidadeTecnica" and by
// the inconsistency checker, outside any run.

#include "engine/achados.h"
#include "engine/execucao.h"

namespace kavro::obras {

// Records the findings under "ResponsabilidadeTecnica", as findings of the file 'achados'
// belongs to; the file's rows are still written.
void ResponsabilidadeTecnica_MSG(engine::Execucao& execucao, engine::AchadosArquivo& achados);
// Outside a run: records the findings in the run's log and answers whether there were any.
bool ResponsabilidadeTecnica_MSG(engine::Execucao& execucao);

} // namespace kavro::obras
