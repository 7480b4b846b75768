// "SaldoMensalExtratoBancario": each bank account's statement balance on the last day of the
// run month, as the suite's reconciliation gives it.

#include "engine/layout.h"
#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The inner query adds up SALDOBANCO for each account, and the outer one splits the sum into a
// letter and an absolute amount: a SOMA of -150.00 is written as 'C' with 150.00, while zero and
// positive sums get 'D'. Accounts whose BALCO starts with 3114 have TIPOSALDO '2', the rest '1'.
// GROUP BY 1, 2, 3 goes by position, so a column added before SOMA must join that list. The fields
// read the outer aliases by name.
const bool registrado = registrarLayout({
    .nome = "SaldoMensalExtratoBancario",
    .legenda = QStringLiteral("Saldo Mensal Extrato Bancário"),
    .consulta = "SELECT X.CONTA, X.IDCONTA, X.TIPOSALDO,"
                " CASE WHEN X.SOMA < 0 THEN 'C' ELSE 'D' END AS TIPONAT, ABS(X.SOMA) AS SALDO"
                " FROM (SELECT A.CONTA, " +
                sqlIdentificadorConta("A.CONTA") +
                " AS IDCONTA, CASE WHEN A.BALCO LIKE '3114%' THEN '2' ELSE '1' END AS TIPOSALDO,"
                " SUM(C.SALDOBANCO) AS SOMA FROM CONCILIA(:FIM_MES) C"
                " INNER JOIN DESCON A ON A.CONTA = C.CONTA"
                " INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA WHERE C.GRUPO = 5 AND" +
                kDaEntidade + " AND" + kContaBancaria + " AND" + kNaoEncerrada +
                " GROUP BY 1, 2, 3) X ORDER BY X.CONTA, X.TIPOSALDO",
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancaria", 10, "IDCONTA"),
            N("tpSaldo", 2, "TIPOSALDO"),
            N("nrMes", 2, mes),
            N("nrAnoAplicacao", 4, exercicio),
            S("tpNaturezaSaldo", 1, "TIPONAT"),
            V("vlSaldo", 16, "SALDO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
