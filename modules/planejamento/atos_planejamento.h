#pragma once
// The acts that the LDO and LOA files name, looked up in the act registry as the run sees it.

#include "engine/achados.h"
#include "engine/execucao.h"

#include <string>

namespace kavro::planejamento {

// The court code of the budget guidelines law of the exercise (scope "LDO", not excluded), as
// a sub-select that binds the exercise by name; NULL when the registry has none.
inline constexpr const char* kAtoLdo =
    "(SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO = 'LDO'"
    " AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
    " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";

// The same code read on its own; empty when there is none.
std::string atoLdo(engine::Execucao& execucao);

// The annual budget law of the exercise (scope code 3, not excluded).
inline constexpr const char* kAtoLoa =
    "(SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO_COD = 3"
    " AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
    " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";

// The multi-year plan law in force in the exercise (scope "PPA" of the plan's register, not
// excluded).
inline constexpr const char* kAtoPpa =
    "(SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO = 'PPA'"
    " AND L.TB = 'PPA_CADASTRO' AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
    " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";

// The act of the financial programming and disbursement schedule of the exercise (scope code 7
// of the miscellaneous documents, not excluded).
inline constexpr const char* kAtoProgramacaoFinanceira =
    "(SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO_COD = 7"
    " AND L.TB = 'CAD_LEISDIVERSAS' AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
    " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";

// The financial programming act's code; when the exercise has none, an empty code and one
// finding (record 0) in 'achados'.
std::string ProgramacaoFinanceira_MSG271(engine::Execucao& execucao,
                                         engine::AchadosArquivo& achados);

} // namespace kavro::planejamento
