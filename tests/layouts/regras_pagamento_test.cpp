// The checker's cross-check of the month's payments with the court's journal, run without
// generating any file: budget payments against 6.2.2.1.3.04, carried-over ones against
// 6.3.1.4 and 6.3.2.2.

#include "engine/execucao.h"
#include "modules/contabil/regras_pagamento.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace kavro;
using namespace kavro::engine;

namespace {

// Payments hang on a chain that SetUp prepares once: allocation, commitment, settlement, parcel.
// The tests then add only payment shares and journal entries, and one call of executar checks both
// rules over them.
class RegrasPagamento : public ::testing::Test {
protected:
    void SetUp() override {
        c = database.connection();
        // A budget commitment, a carried-over one, a carried-over allocation that is no
        // payable (a deposit) and the chamber's commitment; each with a settled parcel.
        for (const char* sql :
             {"INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2024')",
              "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)",
              "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (2, '0005678', 2)",
              "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')",
              "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (2, 1, 'S', '321110100')",
              "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (3, 1, 'S', '218810100')",
              "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (4, 2, 'N')",
              "INSERT INTO DESCON (CONTA, EMPRESA, NOME) VALUES (7, 1, 'MOVIMENTO')"})
            c->execute(sql);
        // PKEMP, FICHA and NEMPG share one number, so the 'pkemp' given to rateio also names the
        // allocation: 1 budget, 2 payable, 3 deposit, 4 chamber.
        for (int pkemp = 1; pkemp <= 4; ++pkemp) {
            c->execute("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (?, ?, ?, "
                       "'2024-01-02', 1000.00)",
                       {std::int64_t{pkemp}, std::int64_t{pkemp}, std::int64_t{pkemp}});
            c->execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, 1, "
                       "'2024-03-01', 1000.00)",
                       {std::int64_t{pkemp}});
            // The parcel is number 2 and points through NUMLIQ to settlement 1. Shares are booked
            // on NUMSUB 2, so a join that took the parcel's number for the settlement's would find
            // nothing.
            c->execute("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ) VALUES (?, 2, 1)",
                       {std::int64_t{pkemp}});
        }
        sessao.conexao = c;
    }

    // A payment share of the parcel of commitment 'pkemp'.
    void rateio(int id, int pkemp, int mes, int dia, const char* valor) {
        // EMPRESA is 1 even for the chamber's commitment. Such a share can be told apart only
        // through the commitment's allocation, which is what the test with commitment 4 relies on.
        c->execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CONTA)"
                   " VALUES (?, 1, ?, 2, ?, ?, 7)",
                   {std::int64_t{id}, std::int64_t{pkemp}, db::Date{2024, mes, dia},
                    *db::Decimal::parse(valor, '.')});
    }

    // A journal entry of the city hall in March.
    void lancamento(int seq, const char* balco, int ie, const char* debito, const char* credito) {
        // EVENTO is not filled in, unlike in the commitment tests: these entries must count by
        // account, month and IE alone.
        c->execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
                   " VALUES (?, 1, ?, ?, '2024-03-15', ?, ?)",
                   {std::int64_t{seq}, std::int64_t{ie}, std::string(balco),
                    *db::Decimal::parse(debito, '.'), *db::Decimal::parse(credito, '.')});
    }

    bool executar() {
        // Makes the number of findings that of the latest run only.
        log.limpar();
        const ContextoRemessa contexto{"0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
        std::atomic<int> parar{0};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        // One call runs both rules, 5197 and 5198, and its single answer is true if there is a
        // finding; the log tells which rule made it.
        return contabil::Pagamento_MSG(execucao);
    }

    // Declared before the connection and the session, hence destroyed after them.
    test::TestDatabase database;
    std::shared_ptr<db::Connection> c;
    Sessao sessao;
    LogErros log;
    SilentProgress progresso;
};

TEST_F(RegrasPagamento, BothRulesPassWhenTheJournalHoldsTheMonthsPayments) {
    // March's shares count; a reversal share, April's, the deposit's and the chamber's do not.
    rateio(1, 1, 3, 5, "300.10");
    // Counting this reversal would turn 300.10 into 250.10 and raise a difference with the
    // journal.
    rateio(2, 1, 3, 6, "-50.00");
    rateio(3, 1, 4, 1, "70.00");
    // The only share on the carried-over side, so that side's total is 120.00. The deposit's 33.00
    // and the chamber's 44.00 would spoil it if the rule took them in.
    rateio(4, 2, 3, 7, "120.00");
    rateio(5, 3, 3, 7, "33.00");
    rateio(6, 4, 3, 7, "44.00");
    // Opening and closing entries (IE 1, 32) are left out of the journal's side.
    lancamento(1, "622130400", 5, "0.00", "300.10");
    lancamento(2, "622130400", 1, "0.00", "999.00");
    lancamento(3, "631400000", 5, "0.00", "100.00");
    lancamento(4, "632200000", 5, "10.00", "30.00");
    // With IE 32 this 5.00 stays out; counted, it would make the journal 125.00.
    lancamento(5, "632200000", 32, "0.00", "5.00");
    EXPECT_FALSE(executar());
    EXPECT_TRUE(log.linhas().empty());
}

TEST_F(RegrasPagamento, EachDifferenceIsOneFindingOfThePaymentFile) {
    // Only six cents apart from the journal's 1234.50, so a tolerance of that size would hide the
    // first finding.
    rateio(1, 1, 3, 5, "1234.56");
    rateio(4, 2, 3, 7, "120.00");
    lancamento(1, "622130400", 5, "0.00", "1234.50");
    lancamento(3, "631400000", 5, "0.00", "20.00");
    EXPECT_TRUE(executar());
    // The second rule still runs after the first has found a difference, and the findings come in
    // rule order: 5197, then 5198.
    ASSERT_EQ(log.linhas().size(), 2u);
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Pagamento"));
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("REGRA 5197: A soma dos Pagamentos com o valor 1.234,56 é diferente "
                             "\r do total de (Créditos - Débitos) da conta 6.2.2.1.3.04 (CRÉDITO "
                             "EMPENHADO PAGO) \r com o valor 1.234,50 contabilizado no módulo "
                             "Diário."));
    EXPECT_EQ(log.linhas()[0].RESOLVER,
              QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a "
                             "conta iniciada com 6.2.2.1.3.04 \r do módulo Diário Razão.\r 2 - "
                             "Verifique a movimentação de pagamento para o mês de referência "
                             "dentro do Módulo Contas. "));
    EXPECT_EQ(log.linhas()[1].ARQUIVO, QStringLiteral("Pagamento"));
    EXPECT_EQ(log.linhas()[1].DESCRICAO,
              QStringLiteral("REGRA 5198: A soma dos Pagamentos de RAP com o valor 120,00 é "
                             "diferente \r do total de (Créditos - Débitos) das contas 6.3.1.4 "
                             "(RAP NÃO PROCESSADO PAGO) e 6.3.2.2 (RAP PROCESSADO PAGO) \r com o "
                             "valor 20,00 contabilizado no módulo Diário."));
    EXPECT_EQ(log.linhas()[1].RESOLVER,
              QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para as "
                             "contas iniciadas com 6.3.1.4 e 6.3.2.2 \r do módulo Diário Razão.\r"
                             " 2 - Verifique a movimentação de pagamento para o mês de "
                             "referência dentro do Módulo Contas. "));
}

} // namespace
