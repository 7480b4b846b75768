// "MovimentoDiarioContaBancaria": the month's bank movements as the chronological updater
// numbered them, each under its sub-account and court account.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/tesouraria/saldo_conta_corrente.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Turns each PR_MOVIMENTODIARIOBANCO row of the entity, year and month into one record, in CODIGO
// order, with no grouping or calculation. The movement number is CODIGO itself, so the updater
// must have filled the table before this layout runs. Both year fields take the run's year instead
// of a column, which agrees with the rows because the query admits only ANO = :EXERCICIO. Debit
// and credit are written from their own columns.
const bool registrado = registrarLayout({
    .nome = "MovimentoDiarioContaBancaria",
    .legenda = QStringLiteral("Movimento Diario Conta Bancária"),
    .consulta = "SELECT M.CODIGO, M.CONTAD, M.BALCO_TCE, M.DTLAN, TRIM(M.TIPOOPER) AS TIPOOPER,"
                " M.DEBIT, M.CREDI FROM PR_MOVIMENTODIARIOBANCO M WHERE M.IDPESSOA = :ENTIDADE"
                " AND M.MES = :MES AND M.ANO = :EXERCICIO ORDER BY M.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrMovimento", 15, "CODIGO"),
                     atualizacao("Movimento Diário Conta Bancária")),
            N("nrAnoMovimento", 4, exercicio),
            S("nrContaBancariaFonte", 10, "CONTAD"),
            camposConta("BALCO_TCE"),
            N("nrAnoAplicacao", 4, exercicio),
            DTRACO("dtMovimento", 10, "DTLAN"),
            N("tpOperacao", 2, "TIPOOPER"),
            V("vlCredito", 16, "CREDI"),
            V("vlDebito", 16, "DEBIT"),
        },
    .ajudaNoLog = ajudaSaldoContaCorrente,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
