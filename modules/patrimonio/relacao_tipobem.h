#pragma once
// The relation of the suite's asset types to the court's detailing codes, as its window edits
// it: the types read through the window's filters and the changed codes saved together.

#include "shell/db/connection.h"

#include <QString>

#include <optional>
#include <vector>

namespace kavro::patrimonio {

struct TipoBem {
    int codigo = 0;               // CODIGO_TIP
    QString descricao;            // DESCRICAO_TIP
    std::optional<int> codigoTce; // CODIGO_TCE_TIP, empty when not related
};

// The window's filters; an empty or zero field does not filter.
struct FiltroTipoBem {
    QString descricao; // "Descrição Tipo KOLV": contained, without regard to case
    int de = 0;        // "De": detailing code from
    int ate = 0;       // "Até": detailing code up to
    int codigo = 0;    // "Código KOLV"
};

// The types that pass the filters, by code.
std::vector<TipoBem> lerTiposBem(db::Connection& conexao, const FiltroTipoBem& filtro = {});

// Saves the detailing codes of the changed types in one transaction. On a refusal nothing is
// saved and the database's reason is answered (the edits stay with the caller); on success
// an empty text.
QString salvarTiposBem(db::Connection& conexao, const std::vector<TipoBem>& alterados);

} // namespace kavro::patrimonio
