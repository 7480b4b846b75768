// "Programa": the plan's programmes with the law that created them.

#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// In January the plan as approved: the programmes the guidelines law links, and every
// programme when the plan starts in the exercise. In any month, the programmes that have an
// action of a miscellaneous law (another plan: health, children, ...).
const bool registrado = registrarLayout({
    .nome = "Programa",
    .legenda = QStringLiteral("Programas."),
    .consulta = "SELECT X.PROGRAMA, X.LEI, X.TABELA FROM ("
                " SELECT 1 AS ORDEM, P.PROGRAMA, P.CODLEI_LDO AS LEI,"
                "  CAST('PPA_CADASTRO' AS VARCHAR(20)) AS TABELA FROM PPA_PROGRAMA P"
                "  WHERE :MES = '01' AND P.CODLEI_LDO IS NOT NULL"
                " UNION ALL"
                " SELECT 2, P.PROGRAMA, P.CODLEI, 'PPA_CADASTRO' FROM PPA_PROGRAMA P"
                "  INNER JOIN PPA_CADASTRO C ON C.CODLEI = P.CODLEI"
                "  WHERE :MES = '01' AND C.TIPO_LANC = 'NV' AND C.ANOINI = :EXERCICIO"
                " UNION ALL"
                " SELECT DISTINCT 3, P.PROGRAMA, A.CODLEI_DIVERSAS, 'CAD_LEISDIVERSAS'"
                "  FROM PPA_PROGRAMA P INNER JOIN PPA_ACOES A ON A.CODPROG = P.CODPROG"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE AND A.CODLEI_DIVERSAS IS NOT NULL"
                ") X ORDER BY X.ORDEM, X.PROGRAMA, X.LEI",
    .campos = {codigoEntidade(), N("cdPrograma", 4, "PROGRAMA"),
               S("nrLeiAto", 7, ato({.lei = "LEI", .colunaTag = "TABELA"}))},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
