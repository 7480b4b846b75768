#pragma once
// The suite's units of measure and the court's unit code related to each: the sequence
// updater reads the code through the unit's abbreviation when it builds the indicator and
// action movements.

#include <QString>

#include <vector>

namespace kavro::db {
class Connection;
}

namespace kavro::planejamento {

struct UnidadeMedida {
    QString SIGLA, NOME;
    QString TCEMT_COD; // as typed; blank for none
};

std::vector<UnidadeMedida> lerUnidadesMedida(db::Connection& conexao);
// Writes every code in one transaction: all of them or, when the database refuses one (a code
// that is no number), none, and the error is passed on.
void gravarUnidadesMedida(db::Connection& conexao, const std::vector<UnidadeMedida>& linhas);

} // namespace kavro::planejamento
