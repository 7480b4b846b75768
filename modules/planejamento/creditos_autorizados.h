#pragma once
// What the two files of the budget law's authorisations for additional credits (`AUTORCAM`,
// alias A) share: the act of the authorisation and its justification.

#include "engine/campo.h"

#include <string>

namespace kavro::planejamento {

// The act of the scope the authorisation names (its law type), not excluded, of the
// exercise; NULL when there is none. 'tipoLei' is a column of the outer query.
std::string atoDaAutorizacao(const char* tipoLei);

// The first 255 characters of the justification, as text.
inline constexpr const char* kJustificativaCredito =
    "CAST(SUBSTRING(A.JUSTIFICATIVA FROM 1 FOR 255) AS VARCHAR(255)) AS JUSTIFICATIVA";

// The column's text without its CR LF pairs.
engine::FonteCampo semQuebras(std::string coluna);

} // namespace kavro::planejamento
