#pragma once
// The routines that materialise a family: each is a short declaration (its table, what is
// removed before inserting, the selection with its complete order, where the start number
// comes from) run by one engine.
//
// A routine is one transaction behind the entity's run row, as the in-place routines: it
// checks its preconditions, deletes the run month and the later months, finds its start,
// numbers and inserts the whole selection in one INSERT ... SELECT (the numbers come from
// ROW_NUMBER over the declared order, so a re-run gives the same numbers), records the
// register row and commits. Any failure rolls everything back: the table and the register
// stay exactly as they were.
//
// The SQL texts name the run's values (":ENTIDADE", ":EXERCICIO", ":MES", ":NUMERO_MES",
// ":INICIO_MES", ":FIM_MES", ":TIPO_ENTIDADE", ":EMPRESA"); the engine binds them.

#include "sequencing/atualiza_rotinas.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace kavro::seq {

// A condition the routine needs before it touches its table.
struct Precondicao {
    std::string_view existe; // "SELECT ... " that must return a row
    const char* mensagem;    // shown when it returns none (UTF-8); ":MES" is replaced
    bool interrompeExecucao; // the run stops (else only this routine is skipped)
};

// Rows the routine stores but that the court's file cannot use as they are: the user is
// told which (a finding), the rows stay.
struct Aviso {
    std::string_view consulta; // "SELECT <one text column> ..." over the rows just stored
    const char* mensagem;      // (UTF-8) followed by the listed values
};

struct RotinaMaterializada {
    std::string_view nome;    // `ATUALIZA_PAGAMENTOS_ORDCRON_2013`
    std::string_view tabela;  // register tag; empty: no number, no register (month-stamped)
    const char* titulo;       // progress title (UTF-8)
    std::string_view destino; // `PR_PAGAMENTOS`
    std::string_view numero;  // the numbered column (`CODIGO`, `SEQ`); empty when none
    // The removed rows: the run month and the later months of the entity and year.
    std::string_view remover;
    // Rows of the earlier months, whose largest number is the fallback start.
    std::string_view anteriores;
    // The inserted columns besides the number, and the selection giving them in that order.
    std::string_view colunas;
    std::string_view selecao;
    // The numbering order over the selection's output columns: a complete key, so that
    // equal dates never leave the numbers to the database's whim.
    std::string_view ordem;
    std::vector<Precondicao> precondicoes = {};
    // A text column passed through the court's text normalisation after the insert.
    std::string_view normalizar = {};
    std::vector<Aviso> avisos = {};
};

// What a materialising run reads besides the in-place context.
struct ContextoMaterializa {
    ContextoRotina rotina;    // 'mes' is the month written and registered
    int mesDados = 0;         // month whose rows are selected (0: the same as 'mes')
    int tipoEntidade = 1;     // `TIPO_IDPESSOA`
    int empresa = 0;          // the suite's entity number
    bool semRegistro = false; // start at 1 without reading the register (opening journal)
};

struct ResultadoMaterializa : ResultadoRotina {
    bool pulada = false; // a precondition skipped the routine (the run goes on)
    QStringList avisos;  // the findings of the stored rows, one message each
};

// The INSERT ... SELECT that a routine runs, with the run's values still named (":ENTIDADE",
// ...); a numbered routine's start number is its first parameter ("?").
std::string insercao(const RotinaMaterializada& rotina);

// Runs one materialising routine; database failures propagate after the rollback.
ResultadoMaterializa materializar(const RotinaMaterializada& rotina,
                                  const ContextoMaterializa& ctx);

} // namespace kavro::seq
