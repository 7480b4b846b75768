// "PrevisaoInicialReceita": the initial revenue forecast of the budget, per revenue code and
// source, with the deductions budgeted against the allocations under their "9" code.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::layouts {
namespace {

using namespace engine;

// The court's deduction kind of a revenue code, by its first two characters.
std::string tipoDeducao(const std::string& codigo) {
    const std::string inicio = codigo.substr(0, 2);
    if (inicio == "91") return "2";
    if (inicio == "92") return "3";
    if (inicio == "93") return "4";
    if (inicio == "95" || inicio == "97") return "5";
    if (inicio == "94" || inicio == "96" || inicio == "98") return "99";
    return "1";
}

// (a) The entity's budget allocations, each under the code it is reported as (its own when
// its origin is reported unchanged, the origin otherwise). (b) The deductions budgeted against
// an allocation, under the allocation's code with "9" in front, as a negative amount.
// Allocations sharing a code and a source are one line.
constexpr const char* kPrevisao =
    "SELECT X.CODRE, X.FONTE, SUM(X.VALOR) AS VALOR FROM ("
    " SELECT CASE WHEN T.CODRE_ORIGEM IS NULL OR EXISTS (SELECT 1 FROM RECTAB O"
    "  WHERE O.CODRE = T.CODRE_ORIGEM AND O.TIPO = 'S') THEN D.CODRE ELSE T.CODRE_ORIGEM END"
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
            S("tpDeducao", 2, [](const Registro& r) { return tipoDeducao(r.aparado("CODRE")); }),
            Bruto("tpOrcamento", fixo("1")),
            S("cdFonte", 5, "FONTE"),
            V("vlPrevisto", 16, "VALOR"),
        },
});

} // namespace
} // namespace kavro::layouts
