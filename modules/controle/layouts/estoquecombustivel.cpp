// "EstoqueCombustivel": the month's opening and closing stock of each court fuel code, always
// seven lines (codes 1 to 6 and 26). The stock balance of the suite gives one row per product;
// the products of one fuel code are added up, so that a second gasoline is not lost.

#include "engine/layout.h"

namespace kavro::controle {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The court's fuel codes in the order of the file, and the suite's fuel kinds of each:
// 'G' gasoline 1, 'A' alcohol 2, 'D' diesel 3, 'F' and any other kind 26.
constexpr const char* kConsulta =
    "SELECT C.CODIGO, COALESCE(SUM(B.SALDO_ANTERIOR), 0) AS SALDO_ANTERIOR,"
    " COALESCE(SUM(B.SALDO_ATUAL), 0) AS SALDO_ATUAL"
    " FROM (SELECT 1 AS CODIGO FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE"
    "  UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE"
    "  UNION ALL SELECT 5 FROM RDB$DATABASE UNION ALL SELECT 6 FROM RDB$DATABASE"
    "  UNION ALL SELECT 26 FROM RDB$DATABASE) C"
    " LEFT JOIN (SELECT CASE E.TIPOCOMB WHEN 'G' THEN 1 WHEN 'A' THEN 2 WHEN 'D' THEN 3"
    "   ELSE 26 END AS CODIGO, S.SALDO_ANTERIOR, S.SALDO_ATUAL"
    "  FROM BALANCETE_COMPRAS(:EMPRESA, :INICIO_MES, :FIM_MES, '___.___.___') S"
    "  INNER JOIN CADEST E ON E.CADPRO = S.PRODUTO WHERE E.TIPOPRO = 'C') B"
    "  ON B.CODIGO = C.CODIGO"
    " GROUP BY C.CODIGO ORDER BY C.CODIGO";

const bool registrado = registrarLayout({
    .nome = "EstoqueCombustivel",
    .legenda = QStringLiteral("Estoque Combustível"),
    .consulta = kConsulta,
    .campos =
        {
            codigoEntidade(),
            S("tpCategoria", 3, fixo("1")),
            S("tpCombustivel", 9, "CODIGO"),
            Bruto("nrMes", mes),
            N("nrAno", 4, exercicio),
            Q("qtSaldoAnterior", 10, "SALDO_ANTERIOR"),
            Q("qtSaldoAtual", 10, "SALDO_ATUAL"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::controle
