#pragma once
// The action adjustments: per plan action the month in which it is reported again, the
// movement type to report and the act of the miscellaneous-laws table, as the clerk types
// them; the miscellaneous laws of the municipal-plan and child-rights modules to pick from;
// and the filter of the list, which matches the typed text literally, in memory.

#include <QString>

#include <cstdint>
#include <vector>

namespace kavro::db {
class Connection;
}

namespace kavro::planejamento {

struct AcaoAjuste {
    std::int64_t CODACAO = 0;
    QString CODLEI, PROGRAMA, FUNCAO, SUBFUNCAO, NATUREZA, NOME;
    // What the clerk changes; blank for none.
    QString ENVIOTCE, TIPOMOVTCE, CODLEI_DIVERSAS;
};

struct LeiDiversa {
    std::int64_t CODLEI = 0;
    QString LEI, DTLEI, ESCOPO, DESCRICAO;
};

std::vector<AcaoAjuste> lerAcoesAjuste(db::Connection& conexao);
std::vector<LeiDiversa> lerLeisDiversasPlano(db::Connection& conexao);

// Writes the row's three changeable columns in one transaction. Throws when the database
// refuses a value (a law or a month that is no number) or when the action is no longer
// there: nothing is written then.
void gravarAjusteAcao(db::Connection& conexao, const AcaoAjuste& acao);

// The list's filters, each applied when not blank: the action's name contains the text
// (without regard to case); programme, function and subfunction begin with it. "%" and "_"
// are characters like any other.
struct FiltroAcoes {
    QString programa, nome, funcao, subfuncao;
    bool aceita(const AcaoAjuste& acao) const;
    bool vazio() const;
};

} // namespace kavro::planejamento
