// "Orgao": the organs of the budget, sent in January.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Organs of the entity's appropriations (power "99" is not an organ of the budget), and the
// organs of plan actions that have no appropriation yet.
const bool registrado = registrarLayout({
    .nome = "Orgao",
    .legenda = QStringLiteral("Órgãos."),
    .consulta = "SELECT X.ORGAO, MAX(X.NOME) AS NOME FROM ("
                " SELECT D.ORGAO, O.NOME FROM DESDIS D"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                "  LEFT JOIN TABORGAO O ON O.PODER = D.PODER AND O.ORGAO = D.ORGAO"
                "  WHERE E.CODAUDESP = :ENTIDADE AND D.PODER <> '99'"
                " UNION"
                " SELECT A.ORGAO, (SELECT FIRST 1 T.NOME FROM TABORGAO T WHERE T.ORGAO = A.ORGAO)"
                "  FROM PPA_ACOES A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE AND NOT EXISTS (SELECT 1 FROM DESDIS D"
                "   WHERE D.EMPRESA = A.EMPRESA AND D.ORGAO = A.ORGAO AND D.UNIDADE = A.UNIDADE"
                "   AND D.PROJATIV = A.PROJATIV)"
                ") X WHERE :MES = '01' GROUP BY X.ORGAO ORDER BY X.ORGAO",
    .campos = {codigoEntidade(), N("cdOrgao", 2, "ORGAO"), N("nrAnoAplicacao", 4, exercicio),
               S("nmOrgao", 80, "NOME")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
