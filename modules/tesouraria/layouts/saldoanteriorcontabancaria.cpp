// "SaldoAnteriorContaBancaria": the opening balance of each bank sub-account, by the nature
// of its court account, as the journal's opening entries hold it. Opening runs only.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/tesouraria/saldo_anterior_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "SaldoAnteriorContaBancaria",
    .legenda = QStringLiteral("Saldo Anterior Conta Bancária"),
    .quando = naAbertura,
    .consulta = "SELECT X.CONTAD, X.CONTA, X.D_C, X.BALCO,"
                " ABS(SUM(X.DEBIT) - SUM(X.CREDI)) AS SALDO FROM (" +
                sqlLancamentosDeAbertura("D.CONTAD, D.CONTA, C.D_C, D.BALCO",
                                         "D.BALCO LIKE '1111%' AND D.BALCO NOT LIKE '1111101%'"
                                         " AND C.IDENTIFICADOR_SUP_FINAN = 'F'"
                                         " AND EXTRACT(YEAR FROM A.DTLAN) < :EXERCICIO") +
                ") X GROUP BY X.CONTAD, X.CONTA, X.D_C, X.BALCO"
                " ORDER BY X.CONTA, X.CONTAD, X.BALCO, X.D_C",
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancariaFonte", 10, "CONTAD"),
            camposConta("BALCO"),
            N("nrAnoAplicacao", 4, exercicio),
            N("nrAnoConta", 4, exercicio),
            Bruto("tpNaturezaSaldo", "D_C"),
            V("vlSaldo", 16, "SALDO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
