#pragma once
// The routines that number a family in place: each is a short declaration (where its rows
// live, which date places them in a month, which column takes the number, how the rows
// are ordered and how one is written back) run by one engine.
//
// A routine is one transaction: it first takes the entity's run row (a second run on the
// same entity waits for it and then fails), checks the earlier months, finds its start,
// numbers the month's rows inside the database (one EXECUTE BLOCK with the run's values
// bound, walking the rows in the declared order), records the register row and commits.
// Any failure rolls everything back: the month stays exactly as it was.

#include "shell/db/connection.h"
#include "shell/progresssink.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavro::seq {

struct RotinaNoLugar {
    std::string_view nome;      // `ATUALIZA_VIEWLIQ_ORDCRON`
    std::string_view tabela;    // register tag; empty: the register is neither read nor written
    const char* titulo;         // progress title (UTF-8)
    const char* msgGuarda;      // earlier-month guard; the month number follows it
    std::string_view origem;    // "FROM ... WHERE ..." with the family's joins and filters
    bool filtraEntidade;        // 'origem' starts its filters with the entity code as parameter
    std::string_view data;      // the date that places a row in a month
    std::string_view numero;    // the column numbered, as read through 'origem'
    std::string_view chaves;    // what identifies the rows that take one number
    std::string_view tipos;     // per key: 'I' integer, 'T' text, 'D' date
    bool distinto;              // one number per distinct key (several rows may share it)
    std::string_view ordem;     // numbering order
    std::string_view atualizar; // "UPDATE ... SET <col> = ? WHERE <keys>"
    bool atualizaNoMes;         // the UPDATE also takes the run year and month after the keys
    // A row's month when 'data' alone does not place it (empty: the month of 'data').
    std::string_view mes = {};
    // Keeps the run year's rows, with the year as its one parameter (empty: the year of
    // 'data' equals it).
    std::string_view doAno = {};
    // Rows of several tables: the first key names the row's origin and picks its UPDATE
    // here, which takes the number and the other keys ('atualizar' is then unused).
    std::vector<std::pair<std::string_view, std::string_view>> atualizarPorOrigem = {};
};

const std::vector<RotinaNoLugar>& rotinasNoLugar();
// Nothing when no in-place routine has that name.
const RotinaNoLugar* rotinaNoLugar(std::string_view nome);

struct ContextoRotina {
    db::Connection& conexao;
    std::string idpessoa; // entity court code
    std::string ano;      // exercise year, four digits
    std::string mes;      // run month, two digits
    ProgressSink& progresso;
};

struct ResultadoRotina {
    bool interrompida = false; // the earlier-month guard stopped it: nothing was written
    QString mensagem;          // the guard's message
    std::int64_t inicio = 0;   // first number given
    std::int64_t linhas = 0;   // numbers given (the last is inicio + linhas - 1)
};

// Runs one in-place routine. Database failures propagate (as db::DbError or
// AtualizacaoConcorrente) after the routine's transaction has been rolled back.
ResultadoRotina numerarNoLugar(const RotinaNoLugar& rotina, const ContextoRotina& ctx);

// A routine's progress display: created with its title, destroyed however it ends.
class ProgressoRotina {
public:
    ProgressoRotina(ProgressSink& p, const char* titulo);
    ~ProgressoRotina();
    ProgressoRotina(const ProgressoRotina&) = delete;
    ProgressoRotina& operator=(const ProgressoRotina&) = delete;
    ProgressSink& operator*() { return p_; }

private:
    ProgressSink& p_;
};

// Another run holds the entity.
class AtualizacaoConcorrente : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes the entity's run row inside 'tx' (held until it ends).
void reservarEntidade(db::Transaction& tx, std::string_view idpessoa, std::string_view ano,
                      std::string_view rotina);

} // namespace kavro::seq
