/*
 * Walks a two-row table of rules and, for each, sums the month's carried-over commitments and the
 * journal's debits minus credits, recording a finding when the two totals differ. The rows supply
 * the account prefix, the processed flag and the message pieces, so the loop holds the logic once
 * for both rules. The queries go through the run's read transaction, and the findings and progress
 * through its log and progress sink.
 */
#include "modules/contabil/restosapagar_abertura.h"

#include "engine/achados.h"

namespace kavro::contabil {
namespace {

using namespace engine;

// prefixo and rproc are bound as query parameters; the other three are UTF-8 message pieces,
// converted with fromUtf8 when a finding is put together.
struct Regra {
    const char* prefixo; // the journal's accounts
    const char* rproc;   // the carried-over allocations
    const char* descricao;
    const char* contas;
    const char* verifique;
};

// The order sets the step number recorded with a finding: 1 for rule 5107, 2 for 5108. The
// progress total follows the table's size.
const Regra kRegras[] = {
    {"531", "N", "REGRA 5107: A soma dos empenhos de Restos a Pagar Não Processados ",
     " do total de (Débitos - Créditos) das contas 5.3.1 (Inscrição de RAP Não Processado) com "
     "o valor ",
     " 1 - Verifique os valores informados de Débito e Crédito para as contas iniciadas com "
     "5.3.1 "},
    {"532", "S", "REGRA 5108: A soma dos empenhos de Restos a Pagar Processados ",
     " do total de (Débitos - Créditos) das contas 5.3.2 (Inscrição de RAP Processado) com o "
     "valor ",
     " 1 - Verifique os valores informados de Débito e Crédito para as contas iniciadas com "
     "5.3.2 "},
};

// Expects a query whose first column is the sum. The queries here are aggregates with COALESCE, so
// a month without rows still yields one row holding 0; the default Decimal covers a result with no
// row at all.
db::Decimal soma(db::Transaction& leitura, const char* sql, const db::Params& parametros) {
    auto c = leitura.query(sql, parametros);
    return c.next() ? c.decimal(0) : db::Decimal();
}

} // namespace

// Both rules are compared even when the journal has no entry on their accounts: commitments
// carried over without their inscription are exactly what the court refuses.
bool MovimentoContabilMensal_INCONS(Execucao& execucao) {
    const ContextoRemessa& ctx = execucao.contexto();
    AchadosArquivo achados(execucao.log(), "MovimentoContabilMensal", nullptr);
    ProgressSink& progresso = execucao.progresso();
    progresso.criar(QStringLiteral("Movimento Contábil Mensal."),
                    QStringLiteral("Aguarde: Verificando Inconsistências."));
    progresso.total(std::size(kRegras));
    long long passo = 0;
    for (const Regra& regra : kRegras) {
        ++passo;
        // A null RPROC counts as 'N', so allocations never marked as processed fall under rule
        // 5107. The parameters are positional: entity, flag, month, year.
        const db::Decimal empenhos = soma(
            execucao.leitura(),
            "SELECT CAST(COALESCE(SUM(P.VADEM), 0) AS NUMERIC(18,2)) FROM DESPES P"
            " INNER JOIN DESDIS D ON D.FICHA = P.FICHA"
            " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
            " WHERE E.CODAUDESP = ? AND P.VADEM > 0 AND D.EXTRA = 'S'"
            " AND D.BALCO LIKE '3211%' AND COALESCE(D.RPROC, 'N') = ?"
            " AND EXTRACT(MONTH FROM P.DT_INSERIR) = ? AND EXTRACT(YEAR FROM P.DT_INSERIR) = ?",
            {ctx.entidade, std::string(regra.rproc), std::int64_t{ctx.mes},
             std::int64_t{ctx.exercicio}});
        // The year comes from CADCLI.MEXER inside the query, so only entity, prefix and month are
        // bound. Debits of 1500.00 and credits of 300.00 give 1200.00, the figure the commitments
        // must match.
        const db::Decimal diario =
            soma(execucao.leitura(),
                 "SELECT CAST(COALESCE(SUM(C.DEBIT), 0) - COALESCE(SUM(C.CREDI), 0)"
                 " AS NUMERIC(18,2)) FROM CONDIA_TCE C"
                 " WHERE C.UG = (SELECT FIRST 1 E.EMPRESA FROM TABEMPRESA E WHERE E.CODAUDESP = ?)"
                 " AND C.IE IN (0, 1) AND C.BALCO STARTING WITH ?"
                 " AND EXTRACT(MONTH FROM C.DATAE) = ?"
                 " AND EXTRACT(YEAR FROM C.DATAE) = (SELECT MEXER FROM CADCLI)",
                 {ctx.entidade, std::string(regra.prefixo), std::int64_t{ctx.mes}});
        // Both sums are cast to two decimals in the queries, so the comparison is exact, with no
        // tolerance: 1000.00 against 999.99 is a finding.
        if (empenhos != diario)
            achados.registrar(
                passo,
                QString::fromUtf8(regra.descricao) + QStringLiteral("\r com o valor ") +
                    QString::fromStdString(empenhos.toText()) + QStringLiteral(" é diferente \r") +
                    QString::fromUtf8(regra.contas) + QString::fromStdString(diario.toText()) +
                    QStringLiteral(" contabilizados \r no módulo Diário para o Saldo de Balanço."),
                QString::fromUtf8(regra.verifique) +
                    QStringLiteral("\rdo módulo Diário Razão.\r 2 - Verifique os movimentos de "
                                   "empenhos de Restos a Pagar. "));
        progresso.inc();
    }
    progresso.destruir();
    return achados.algum();
}

} // namespace kavro::contabil
