// "ProgramaLOA": the programmes of the annual budget, sent every month.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The programmes of the entity's appropriations, and those of its plan's actions that no
// appropriation of the same organ, unit and project carries yet. Both sides are read once,
// side by side: an action is matched with its appropriations by the window over their common
// keys (a key left blank matches nothing, as an equality would), not by a look into the
// appropriations for every action.
const bool registrado = registrarLayout({
    .nome = "ProgramaLOA",
    .legenda = QStringLiteral("Programas da LOA."),
    .consulta = "SELECT DISTINCT P.PROGRAMA FROM TABPROGRAMA P INNER JOIN ("
                " SELECT K.PROGRAMA FROM ("
                "  SELECT K.PROGRAMA, K.LADO, K.ORGAO, K.UNIDADE, K.PROJATIV,"
                "   MAX(K.LADO) OVER (PARTITION BY K.EMPRESA, K.ORGAO, K.UNIDADE, K.PROJATIV)"
                "    AS LADOS"
                "  FROM ("
                "   SELECT D.EMPRESA, D.ORGAO, D.UNIDADE, D.PROJATIV, D.PROGRAMA, 2 AS LADO"
                "    FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                "    WHERE E.CODAUDESP = :ENTIDADE"
                "   UNION ALL"
                "   SELECT A.EMPRESA, A.ORGAO, A.UNIDADE, A.PROJATIV, A.PROGRAMA, 1"
                "    FROM PPA_ACOES A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
                "    WHERE E.CODAUDESP = :ENTIDADE) K) K"
                " WHERE K.LADO = 2 OR K.LADOS = 1"
                "  OR K.ORGAO IS NULL OR K.UNIDADE IS NULL OR K.PROJATIV IS NULL) X"
                " ON X.PROGRAMA = P.PROGRAMA"
                " ORDER BY P.PROGRAMA",
    .campos = {codigoEntidade(), N("cdPrograma", 4, "PROGRAMA"), N("nrAnoAplicacao", 4, exercicio)},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
