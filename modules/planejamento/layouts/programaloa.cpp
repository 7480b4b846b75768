// "ProgramaLOA": the programmes of the annual budget, sent every month.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ProgramaLOA",
    .legenda = QStringLiteral("Programas da LOA."),
    .consulta = "SELECT DISTINCT P.PROGRAMA FROM TABPROGRAMA P WHERE P.PROGRAMA IN ("
                " SELECT D.PROGRAMA FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE"
                " UNION"
                " SELECT A.PROGRAMA FROM PPA_ACOES A INNER JOIN TABEMPRESA E"
                "  ON E.EMPRESA = A.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE AND NOT EXISTS (SELECT 1 FROM DESDIS D"
                "   WHERE D.EMPRESA = A.EMPRESA AND D.ORGAO = A.ORGAO AND D.UNIDADE = A.UNIDADE"
                "   AND D.PROJATIV = A.PROJATIV))"
                " ORDER BY P.PROGRAMA",
    .campos = {codigoEntidade(), N("cdPrograma", 4, "PROGRAMA"), N("nrAnoAplicacao", 4, exercicio)},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
