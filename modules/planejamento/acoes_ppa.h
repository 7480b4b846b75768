#pragma once
// The plan's actions as the action files list them, one row per action and law, as a derived
// table for a layout's query. Columns: ORDEM (the kind of row), CODACAO, LEI, TABELA (the
// law's tag), PROGRAMA, LEI_PROGRAMA, PROJATIV, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, ANOINI
// (first year of the row's plan), SITUACAO ("EX" for an action an alteration excludes).
// Only the actions of the run's entity.

#include <string>

namespace kavro::planejamento {

enum ParteAcoes : unsigned {
    // January: the plan as approved.
    AcoesLdo = 1u << 0,      // actions of programmes the guidelines law links (its law)
    AcoesDiversas = 1u << 1, // actions of a miscellaneous law (tag "CAD_LEISDIVERSAS")
    AcoesPpa = 1u << 2,      // actions of the plan laws
    // The month in which an alteration law starts.
    AcoesIncluidas = 1u << 3, // actions an alteration law includes
    AcoesAlteradas = 1u << 4, // versions of actions made by alteration laws
    TodasAcoes = 31u,
};

std::string acoesDoPlano(unsigned partes = TodasAcoes);

// The four years of a plan as a derived table of one column, PASSO (0 to 3): a file written
// once for each year of the plan crosses its rows with it and orders by PASSO first.
inline constexpr const char* kQuatroAnos =
    "(SELECT 0 AS PASSO FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE"
    " UNION ALL SELECT 2 FROM RDB$DATABASE UNION ALL SELECT 3 FROM RDB$DATABASE)";

// Joins the action A to its entity, the run's.
inline constexpr const char* kAcaoDaEntidade =
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA AND E.CODAUDESP = :ENTIDADE";

// The first 250 characters of a plan law's justification (alias C), as text.
inline constexpr const char* kJustificativa =
    "CAST(SUBSTRING(C.JUSTIFICA FROM 1 FOR 250) AS VARCHAR(250))";

} // namespace kavro::planejamento
