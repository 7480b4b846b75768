#pragma once
// The realised goals of the plan for the exercises up to 2014: a December row for every
// action and every indicator to type the goal reached, and the plan beside them (each
// programme's actions and indicators with their goals and values as the plan law set them,
// as the alteration laws changed them, and as they stand).

#include "shell/db/datetime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kavro::db {
class Connection;
}

namespace kavro::planejamento {

enum class Apuracao { Acoes, Metas };

// Inserts, in one transaction, the December row of every action and indicator that has none.
void criarApuracaoDezembro(db::Connection& conexao);

struct ProgramaPlano {
    std::int64_t CODPROG = 0;
    QString PROGRAMA, NOME;
};
// The plan's programmes ("PPA" = 'S') but those an alteration law in force on 'hoje'
// excludes.
std::vector<ProgramaPlano> programasDoPlano(db::Connection& conexao, db::Date hoje);

struct ItemPlano {
    std::int64_t codigo = 0;
    QString nome, unidade;
    std::vector<QString> valores; // under titulosPlano(), in order
};
// For each value of the plan: its initial, altered and current columns.
QStringList titulosPlano(Apuracao tipo);
// The programme's actions or indicators, those excluded by a law in force on 'hoje' left out.
std::vector<ItemPlano> itensDoPrograma(db::Connection& conexao, Apuracao tipo, std::int64_t codprog,
                                       db::Date hoje);

struct Realizado {
    QString MES, METAREALIZADA;
};
std::vector<Realizado> lerRealizado(db::Connection& conexao, Apuracao tipo, std::int64_t codigo);
// Writes the goal typed for the month ("" for none, decimals with ","); throws, with nothing
// written, when it is no number.
void gravarRealizado(db::Connection& conexao, Apuracao tipo, std::int64_t codigo,
                     const QString& mes, const QString& meta);

} // namespace kavro::planejamento
