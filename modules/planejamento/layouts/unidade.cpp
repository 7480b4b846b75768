// "Unidade": the budget units of each organ, sent in January.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// UNION drops equal rows, but an organ and unit can still come from both halves with different
// names or with none. The outer GROUP BY leaves one line per pair, and MAX skips nulls, so a found
// name wins over a missing one: (02, 01, null) and (02, 01, "GABINETE") become one line named
// "GABINETE". The test on :MES sits outside both halves, so any month but '01' gives no lines.
const bool registrado = registrarLayout({
    .nome = "Unidade",
    .legenda = QStringLiteral("Unidades."),
    .consulta = "SELECT X.ORGAO, X.UNIDADE, MAX(X.NOME) AS NOME FROM ("
                " SELECT D.ORGAO, D.UNIDADE, U.NOME FROM DESDIS D"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                "  LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO"
                "   AND U.UNIDADE = D.UNIDADE"
                "  WHERE E.CODAUDESP = :ENTIDADE AND D.PODER <> '99'"
                " UNION"
                " SELECT A.ORGAO, A.UNIDADE, (SELECT FIRST 1 T.NOME FROM TABUNIDADE T"
                "   WHERE T.ORGAO = A.ORGAO AND T.UNIDADE = A.UNIDADE) FROM PPA_ACOES A"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE AND NOT EXISTS (SELECT 1 FROM DESDIS D"
                "   WHERE D.EMPRESA = A.EMPRESA AND D.ORGAO = A.ORGAO AND D.UNIDADE = A.UNIDADE"
                "   AND D.PROJATIV = A.PROJATIV)"
                ") X WHERE :MES = '01' GROUP BY X.ORGAO, X.UNIDADE ORDER BY X.ORGAO, X.UNIDADE",
    .campos = {codigoEntidade(), N("cdOrgao", 2, "ORGAO"), N("cdUnidade", 3, "UNIDADE"),
               N("nrAnoAplicacao", 4, exercicio), S("nmUnidade", 80, "NOME")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
