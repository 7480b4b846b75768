#pragma once
// What the checker's rules that compare a module's total with the court's journal share: both
// sums read with the run's values bound by name, compared as exact amounts, one finding
// (record 0) when they differ.

#include "engine/execucao.h"

#include <QString>

#include <string>
#include <string_view>

namespace kavro::contabil {

struct ComparacaoDiario {
    std::string modulo;  // the module's total (one value)
    std::string diario;  // the journal's credits minus debits (creditosMenosDebitos)
    QString descricao;   // up to the module's total; "%1" is where it goes
    QString aposSegundo; // after the journal's total
    QString resolver;
};

// Records the finding in 'arquivo' when the totals differ; true when it did.
bool compararComDiario(engine::Execucao& execucao, std::string_view arquivo,
                       const ComparacaoDiario& comparacao);

} // namespace kavro::contabil
