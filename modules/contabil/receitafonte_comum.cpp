// The revenue collected in the month per revenue code, source and source complement, the
// deductions under their "9" code, and the collections reversed.

#include "modules/contabil/receitafonte_comum.h"

#include "engine/codigos.h"

namespace kavro::contabil::receita_fonte {

using namespace engine;

namespace {

// The code reported is the allocation's own when its origin is a code reported unchanged
// (type 'S'), the origin code otherwise; an allocation without origin keeps its own code.
// A function, not a global: the layouts call it while the program's statics are still being
// built.
const std::string& codigoInformado() {
    static const std::string codigo = sqlCodigoReceitaInformado("D.CODRE", "T.CODRE_ORIGEM");
    return codigo;
}

// Sums per code, source, complement and month of the rows of 'linhas' (each with CODRE,
// FONTE, COMPFR_STN, MES and VALOR).
std::string somadas(const std::string& linhas) {
    return "SELECT X.CODRE, X.FONTE, X.COMPFR_STN, X.MES, SUM(X.VALOR) AS VALOR FROM (" + linhas +
           ") X GROUP BY X.CODRE, X.FONTE, X.COMPFR_STN, X.MES";
}

constexpr const char* kDoMes = " AND EXTRACT(MONTH FROM R.DTLAN) = :NUMERO_MES"
                               " AND EXTRACT(YEAR FROM R.DTLAN) = (SELECT MEXER FROM CADCLI)";

} // namespace

// Collections (or reversals) on the entity's budget revenue allocations of the run month.
std::string arrecadacoes(const char* condicao, const char* valor) {
    return somadas(std::string("SELECT ") + codigoInformado() +
                   " AS CODRE, D.VINCODIGO AS FONTE, D.COMPFR_STN,"
                   " EXTRACT(MONTH FROM R.DTLAN) AS MES, " +
                   valor +
                   " AS VALOR FROM RECEIT R INNER JOIN RECDIS D ON D.FICHA = R.FICHA"
                   " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                   " LEFT JOIN RECTAB T ON T.CODRE = D.CODRE"
                   " WHERE E.CODAUDESP = :ENTIDADE AND COALESCE(D.EXTRA, 'N') = 'N'"
                   " AND D.CODRE NOT LIKE '95%' AND " +
                   condicao + kDoMes);
}

// A deduction is reported under the deducted revenue's code with "9" for its first digit,
// with the source of the allocation that collects it.
std::string deducoes() {
    return somadas(std::string("SELECT '9' || SUBSTRING(DD.CODRE FROM 2) AS CODRE,"
                               " D.VINCODIGO AS FONTE, D.COMPFR_STN,"
                               " EXTRACT(MONTH FROM R.DTLAN) AS MES, -R.VAREC AS VALOR"
                               " FROM RECEIT R INNER JOIN RECDIS DD ON DD.FICHA = R.FICHADEDUZ"
                               " INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA"
                               " INNER JOIN RECDIS D ON D.FICHA = R.FICHA"
                               " WHERE E.CODAUDESP = :ENTIDADE AND COALESCE(DD.EXTRA, 'N') = 'N'") +
                   kDoMes);
}

ListaCampos campos() {
    return {
        codigoEntidade(),
        S("cdFonte", 5, "FONTE"),
        N("cdComplementoFonte", 4, "COMPFR_STN"),
        camposClassificacaoReceita("CODRE"),
        N("nrMes", 2, "MES"),
        V("vlRealizado", 16, "VALOR"),
    };
}

} // namespace kavro::contabil::receita_fonte
