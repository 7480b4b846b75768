#pragma once
// What the inconsistency checker's rules share: a sum read with the run's values bound by
// name, amounts shown as the checker shows them, and the progress window of a rule.

#include "engine/consulta.h"
#include "engine/execucao.h"

#include <QString>

namespace kavro::engine {

// The single value of a query that binds the run's values by name; 0 when it is NULL.
db::Decimal somaDaConsulta(Execucao& execucao, const Consulta& consulta);

// An amount in the checker's format "###,#0.00": thousands grouped by ".", decimal ",",
// two decimals, the sign in front ("-1.234,50").
QString formatoMoeda(db::Decimal valor);

// The progress window of a rule: "Aguarde: Verificando Inconsistências." under the rule's
// title for as long as the rule runs.
class ProgressoRegra {
public:
    ProgressoRegra(Execucao& execucao, const QString& titulo, long long passos = 1);
    ~ProgressoRegra();
    ProgressoRegra(const ProgressoRegra&) = delete;
    ProgressoRegra& operator=(const ProgressoRegra&) = delete;
    void total(long long passos);
    void inc();

private:
    Execucao& execucao_;
};

} // namespace kavro::engine
