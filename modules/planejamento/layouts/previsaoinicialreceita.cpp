// "PrevisaoInicialReceita": the initial revenue forecast of the budget, per revenue code and
// source, with the deductions budgeted against the allocations under their "9" code.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// (a) The entity's budget allocations, each under the code it is reported as (its own when
// its origin is reported unchanged, the origin otherwise). (b) The deductions budgeted against
// an allocation, under the allocation's code with "9" in front, as a negative amount.
// Allocations sharing a code and a source are one line.
const std::string kPrevisao =
    "SELECT X.CODRE, X.FONTE, SUM(X.VALOR) AS VALOR FROM ( SELECT " +
    sqlCodigoReceitaInformado("D.CODRE", "T.CODRE_ORIGEM") +
    "  AS CODRE, D.VINCODIGO AS FONTE, D.TOTOR AS VALOR"
    "  FROM RECDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
    "  LEFT JOIN RECTAB T ON T.CODRE = D.CODRE"
    "  WHERE E.CODAUDESP = :ENTIDADE AND COALESCE(D.EXTRA, 'N') = 'N' AND D.TOTOR <> 0"
    "  AND NOT (D.CODRE STARTING WITH '95')"
    " UNION ALL"
    " SELECT '9' || SUBSTRING(D.CODRE FROM 2), D.VINCODIGO, -C.VALOR"
    "  FROM RECDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
    "  INNER JOIN RECORC_DEDUCOES C ON C.FICHA = D.FICHA"
    "  WHERE E.CODAUDESP = :ENTIDADE"
    ") X GROUP BY X.CODRE, X.FONTE ORDER BY X.CODRE, X.FONTE";

const bool registrado = registrarLayout({
    .nome = "PrevisaoInicialReceita",
    .legenda = QStringLiteral("Previsão Inicial da Receita."),
    .consulta = kPrevisao,
    .campos =
        {
            codigoEntidade(),
            camposClassificacaoReceita("CODRE"),
            S("tpDeducao", 2,
              [](const Registro& r) { return tipoDeducaoReceita(r.aparado("CODRE")); }),
            Bruto("tpOrcamento", fixo("1")),
            S("cdFonte", 5, "FONTE"),
            V("vlPrevisto", 16, "VALOR"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
