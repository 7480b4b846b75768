#pragma once
// The court's journal entries of the run's entity and month in the suite's current year,
// as the checker's rules add them up: credits minus debits, each sum with two decimals, the
// opening and closing entries left out. 'filtro' names the accounts and events.

#include <string>

namespace kavro::contabil {

inline std::string creditosMenosDebitos(const char* filtro) {
    return std::string("SELECT CAST(COALESCE(SUM(C.CREDI), 0) AS NUMERIC(18,2))"
                       " - CAST(COALESCE(SUM(C.DEBIT), 0) AS NUMERIC(18,2))"
                       " FROM CONDIA_TCE C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.UG"
                       " WHERE E.CODAUDESP = :ENTIDADE"
                       " AND EXTRACT(YEAR FROM C.DATAE) = (SELECT FIRST 1 MEXER FROM CADCLI)"
                       " AND EXTRACT(MONTH FROM C.DATAE) = :NUMERO_MES AND C.BALCO IS NOT NULL"
                       " AND C.IE NOT IN (0, 1, 31, 32, 33, 34) AND ") +
           filtro;
}

} // namespace kavro::contabil
