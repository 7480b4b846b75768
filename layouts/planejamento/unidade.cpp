// "Unidade": the budget units of each organ, sent in January.

#include "engine/layout.h"
#include "engine/tdmgerar.h"

namespace kavro::layouts {
namespace {

using namespace engine;

// The two halves may bring different names for one unit, so the outer GROUP BY reduces them to one
// line. MAX skips nulls: a unit unnamed in one half and named in the other keeps the name. FIRST 1
// is needed because that lookup does not match PODER, and several rows could answer. For a month
// other than '01' the last condition is false and no row comes back.
constexpr const char* kSql =
    "SELECT X.ORGAO, X.UNIDADE, MAX(X.NOME) AS NOME FROM ("
    " SELECT D.ORGAO, D.UNIDADE, U.NOME FROM DESDIS D"
    "  INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
    "  LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO"
    "   AND U.UNIDADE = D.UNIDADE"
    "  WHERE E.CODAUDESP = ? AND D.PODER <> '99'"
    " UNION"
    " SELECT A.ORGAO, A.UNIDADE, (SELECT FIRST 1 T.NOME FROM TABUNIDADE T"
    "   WHERE T.ORGAO = A.ORGAO AND T.UNIDADE = A.UNIDADE) FROM PPA_ACOES A"
    "  INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
    "  WHERE E.CODAUDESP = ? AND NOT EXISTS (SELECT 1 FROM DESDIS D"
    "   WHERE D.EMPRESA = A.EMPRESA AND D.ORGAO = A.ORGAO AND D.UNIDADE = A.UNIDADE"
    "   AND D.PROJATIV = A.PROJATIV)"
    ") X WHERE ? = '01' GROUP BY X.ORGAO, X.UNIDADE ORDER BY X.ORGAO, X.UNIDADE";

const bool registrado = registrarLayout({
    .nome = "Unidade",
    .legenda = QStringLiteral("Unidades."),
    .consulta = [](const TDmGerar& g) -> Consulta {
        // Values follow the order of the question marks: the entity for each half of the UNION,
        // then the month.
        return {kSql, {g.IDPESSOA, g.IDPESSOA, g._CbMes}};
    },
    .campos =
        {
            codigoEntidade(),
            campo("N", "cdOrgao", 2, "ORGAO"),
            campo("N", "cdUnidade", 3, "UNIDADE"),
            campo("N", "nrAnoAplicacao", 4,
                  [](const Registro&, const TDmGerar& g) { return g.sessao().exercicio; }),
            campo("S", "nmUnidade", 80, "NOME"),
        },
});

} // namespace
} // namespace kavro::layouts
