#pragma once
// The checker's ledger reconciliations: a budget total of the suite against the balance the
// court's journal holds for the matching control account of the entity and the suite's year.
// Each routine only declares its comparisons; reading, comparing and the finding's text are
// here once.

#include "engine/achados.h"
#include "engine/execucao.h"

#include <QString>

#include <string>
#include <vector>

namespace kavro::engine {

// Which journal dates the ledger amount sums.
enum class PeriodoRazao {
    Ano,        // the whole suite year
    Janeiro,    // January only (the opening budget entries)
    MesRemessa, // the run's month
};

// How the message names the difference.
enum class FormaDiferenca {
    DebitosCreditos,      // " é diferente \r do total de (Débitos - Créditos) da conta "
    CreditosDebitos,      // the ledger amount is credits − debits, and the message says so
    DebitosCreditosConta, // " é diferente do total de (Débitos - Créditos) \r da conta "
};

struct Comparacao {
    // One amount (first column of the first row); run values by name (":ENTIDADE"). No row or
    // NULL is zero: a budget with nothing in it sums to zero, not to "unknown".
    std::string orcamento;
    std::string conta; // leading characters of the journal's account ("5221101")
    PeriodoRazao periodo = PeriodoRazao::Ano;
    FormaDiferenca forma = FormaDiferenca::DebitosCreditos;
    QString abertura; // the rule's opening text, up to the budget amount
    QString rotulo;   // the account as the message names it
    QString dica;     // the resolver's second hint
    QString fim;      // appended to the message (the month a monthly comparison read)
};

// Runs the comparisons in order with the progress the checker shows ('legenda'), recording
// one finding (record 1) in 'arquivo' for each that differs; true when any differed.
bool conciliarRazao(Execucao& execucao, const QString& legenda, std::string_view arquivo,
                    const std::vector<Comparacao>& comparacoes);

} // namespace kavro::engine
