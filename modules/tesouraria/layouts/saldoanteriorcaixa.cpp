// "SaldoAnteriorCaixa": the opening balance of the cash, per source and nature of its court
// account, as the journal's opening entries hold it. Opening runs only.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/tesouraria/saldo_anterior_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "SaldoAnteriorCaixa",
    .legenda = QStringLiteral("Saldo Anterior Caixa"),
    .quando = naAbertura,
    .consulta = "SELECT X.D_C, X.VINCODIGO, X.BALCO,"
                " ABS(SUM(X.DEBIT) - SUM(X.CREDI)) AS SALDO FROM (" +
                sqlLancamentosDeAbertura("C.D_C, D.VINCODIGO, D.BALCO", "D.BALCO LIKE '1111101%'") +
                ") X GROUP BY X.D_C, X.VINCODIGO, X.BALCO ORDER BY X.BALCO, X.VINCODIGO, X.D_C",
    .campos =
        {
            codigoEntidade(),
            camposConta("BALCO"),
            N("nrAnoAplicacao", 4, exercicio),
            N("nrAnoConta", 4, exercicio),
            S("cdFonte", 5, "VINCODIGO"),
            Bruto("tpNaturezaSaldo", "D_C"),
            V("vlSaldo", 16, "SALDO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
