// "ProgramaLOA": the programmes of the annual budget, sent every month.

#include "engine/layout.h"
#include "engine/tdmgerar.h"

namespace kavro::layouts {
namespace {

using namespace engine;

// A programme counts when the entity has an appropriation for it, or a plan action whose organ,
// unit and PROJATIV have no appropriation in the same EMPRESA. It must also exist in TABPROGRAMA,
// and DISTINCT sends it once even if that table repeats it.
constexpr const char* kSql =
    "SELECT DISTINCT P.PROGRAMA FROM TABPROGRAMA P WHERE P.PROGRAMA IN ("
    " SELECT D.PROGRAMA FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
    "  WHERE E.CODAUDESP = ?"
    " UNION"
    " SELECT A.PROGRAMA FROM PPA_ACOES A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
    "  WHERE E.CODAUDESP = ? AND NOT EXISTS (SELECT 1 FROM DESDIS D"
    "   WHERE D.EMPRESA = A.EMPRESA AND D.ORGAO = A.ORGAO AND D.UNIDADE = A.UNIDADE"
    "   AND D.PROJATIV = A.PROJATIV))"
    " ORDER BY P.PROGRAMA";

const bool registrado = registrarLayout({
    .nome = "ProgramaLOA",
    .legenda = QStringLiteral("Programas da LOA."),
    .consulta = [](const TDmGerar& g) -> Consulta {
        // The parameters are positional, so the entity is given twice, once for each half of the
        // UNION.
        return {kSql, {g.IDPESSOA, g.IDPESSOA}};
    },
    .campos =
        {
            codigoEntidade(),
            campo("N", "cdPrograma", 4, "PROGRAMA"),
            campo("N", "nrAnoAplicacao", 4,
                  [](const Registro&, const TDmGerar& g) { return g.sessao().exercicio; }),
        },
});

} // namespace
} // namespace kavro::layouts
