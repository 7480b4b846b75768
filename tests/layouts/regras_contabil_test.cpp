// The checker's rules on commitments and settlements, run without generating any file: the
// month's sums against the court's journal, and each settlement against all its documents.

#include "engine/execucao.h"
#include "engine/regra.h"
#include "modules/contabil/regras_empenho.h"
#include "modules/contabil/regras_liquidacao.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace kavro;
using namespace kavro::engine;

namespace {

// The seed rows and connection are rebuilt for each test, but inside one test the database keeps
// growing. A test therefore adds rows on which the sums agree, checks that the rule is silent,
// then adds one entry and checks the finding. Rows added for a later step must still leave the
// earlier totals explainable.
class RegrasContabil : public ::testing::Test {
protected:
    void SetUp() override {
        c = database.connection();
        // FICHA decides how a commitment is classed. 1 is the city hall's budget allocation; 2 and
        // 3 are its extra ones ('S'), which differ in BALCO and RPROC, with NULL counting as
        // unprocessed and 'S' as processed; 4 belongs to entity 2. The tests pick one of these
        // cases by the FICHA they give a DESPES row.
        dados({"INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2024')",
               "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)",
               "INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (2, '0005678', 2)",
               "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (1, 1, 'N', 'N')",
               "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC)"
               " VALUES (2, 1, 'S', '321120100', NULL)",
               "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC)"
               " VALUES (3, 1, 'S', '321110100', 'S')",
               "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (4, 2, 'N', 'N')"});
        // Must be set before executar builds an Execucao from the session, since the rules read
        // the tables through it.
        sessao.conexao = c;
    }

    // Statements run in the order given and take no parameters, so a row that others refer to is
    // listed before them.
    void dados(std::initializer_list<const char*> sqls) {
        for (const char* sql : sqls)
            c->execute(sql);
    }

    // The rule run for March 2024 of the city hall, outside any generation run.
    template <typename Regra> bool executar(Regra regra) {
        // Findings of the previous rule would otherwise stay in the log, and the tests that run
        // two rules in turn could not expect exactly one line from the second.
        log.limpar();
        // The code and number match the first TABEMPRESA row, while 3 and 2024 choose the month.
        // Rows of another month or entity are there to be left out.
        const ContextoRemessa contexto{"0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
        // The stop flag stays at zero, so the run is not cancelled. Being declared before the
        // Execucao, it also outlives it.
        std::atomic<int> parar{0};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        // The answer is true when the rule has found a difference and false when the sums agree,
        // so a true result is the failing case of the check.
        return regra(execucao);
    }

    // A journal entry of the city hall in March.
    void lancamento(int seq, const char* balco, const char* evento, int ie, const char* debito,
                    const char* credito) {
        // The bound values follow the columns, with IE before BALCO and EVENTO, not the order of
        // the method's arguments. Debit and credit come as text with a point so that cents stay
        // exact; the parse result is dereferenced unchecked, so the text must be a valid number.
        c->execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, EVENTO, DEBIT,"
                   " CREDI) VALUES (?, 1, ?, ?, '2024-03-15', ?, ?, ?)",
                   {std::int64_t{seq}, std::int64_t{ie}, std::string(balco), std::string(evento),
                    *db::Decimal::parse(debito, '.'), *db::Decimal::parse(credito, '.')});
    }

    // Members are destroyed in reverse order, so the session and the shared connection let go
    // before the database they came from.
    test::TestDatabase database;
    std::shared_ptr<db::Connection> c;
    Sessao sessao;
    LogErros log;
    SilentProgress progresso;
};

TEST(FormatoMoeda, GroupsThousandsWithTwoDecimals) {
    struct Caso {
        db::Decimal valor;
        const char* esperado;
    };
    // A Decimal is built from its digits and its scale: (-12345, 1) is -1234.5 and must gain a
    // zero, while (12345, 4) is 1.2345 and must lose two digits. The dropped 45 is below half a
    // cent, so rounding and cutting give the same 1,23. 999,99 is the largest value without a
    // thousands point.
    for (const Caso& k :
         {Caso{db::Decimal(0, 2), "0,00"}, Caso{db::Decimal(99999, 2), "999,99"},
          Caso{db::Decimal(123456780, 2), "1.234.567,80"},
          Caso{db::Decimal(-12345, 1), "-1.234,50"}, Caso{db::Decimal(1000, 0), "1.000,00"},
          Caso{db::Decimal(12345, 4), "1,23"}})
        EXPECT_EQ(formatoMoeda(k.valor), QString::fromUtf8(k.esperado));
}

TEST_F(RegrasContabil, Regra5174ComparesTheMonthsBudgetCommitmentsWithTheJournal) {
    // A commitment and a reversal of March count; a carried-over one, April and the other
    // entity do not. The journal: the committed-credit account's events of the month, not
    // the opening entries nor another event.
    dados({"INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 1, 1, '2024-03-02',"
           " 1500.00)",
           "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (2, 1, 1, '2024-03-20',"
           " -265.50)",
           "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (3, 2, 2, '2024-03-02',"
           " 99.00)",
           "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (4, 1, 3, '2024-04-02',"
           " 99.00)",
           "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (5, 4, 4, '2024-03-02',"
           " 99.00)"});
    // Credits less debits of the first two entries give 1500.00 - 265.50 = 1234.50, the same as
    // the commitment of 1500.00 and its reversal of -265.50.
    lancamento(1, "622130100", "2.R.001", 5, "0", "1500.00");
    lancamento(2, "622130100", "2.R.002", 5, "265.50", "0");
    // Each of these three entries departs from a counted one in a single respect: IE 1, then the
    // event, then the account. If the rule lost one of those filters, 777.00 would enter the
    // journal's sum and the silent run below would fail.
    lancamento(3, "622130100", "2.R.001", 1, "0", "777.00");
    lancamento(4, "622130100", "9.X.999", 5, "0", "777.00");
    lancamento(5, "622130200", "2.R.001", 5, "0", "777.00");
    EXPECT_FALSE(executar(contabil::Regra5174_Empenho));
    EXPECT_TRUE(log.linhas().empty());

    // One more valid credit lifts the journal to 2234.50 while the commitments stay at 1234.50.
    lancamento(6, "622130100", "2.R.001", 5, "0", "1000.00");
    EXPECT_TRUE(executar(contabil::Regra5174_Empenho));
    ASSERT_EQ(log.linhas().size(), 1u);
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Empenho"));
    // The whole text is compared, including each \r and the spaces around it. The commitments' sum
    // comes first and the journal's second, both in the formatoMoeda form.
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("REGRA 5174: A soma do valor dos Empenhos com o valor 1.234,50 é "
                             "diferente \r do total de (Créditos - Débitos) da conta "
                             "6.2.2.1.3.01 (CRÉDITO EMPENHADO A LIQUIDAR) \r com o valor "
                             "2.234,50 contabilizado no módulo Diário."));
    EXPECT_EQ(log.linhas()[0].RESOLVER,
              QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a "
                             "conta iniciada com 6.2.2.1.3.01 \r do módulo Diário Razão.\r 2 - "
                             "Verifique os valores Empenhados do Módulo Contas. "));
}

TEST_F(RegrasContabil, Regras5179And5180CompareTheMonthsSettlementsWithTheJournal) {
    // A budget settlement, a settlement of an unprocessed payable and a reversal count; the
    // processed payable does not. The journal holds the budget part on 6.2.2.1.3.03 and the
    // payable on 6.3.1.3.
    dados({"INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 1, 1, '2024-01-02',"
           " 1000.00)",
           "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (2, 2, 2, '2023-01-02',"
           " 1000.00)",
           "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (3, 3, 3, '2023-01-02',"
           " 1000.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2024-03-03', 400.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM)"
           " VALUES (1, 2, 1, '2024-03-04', -0.10)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 1, '2024-03-05', 250.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 1, '2024-03-05', 77.00)"});
    // One entry may carry both sides: 400.00 - 0.10 nets 399.90. With the 250.00 of the payable,
    // the journal reaches 649.90, equal to the settlements 400.00 - 0.10 + 250.00; the 77.00 of
    // the processed payable would break this.
    lancamento(1, "622130300", "3.R.004", 5, "0.10", "400.00");
    lancamento(2, "631300000", "3.R.054", 5, "0", "250.00");
    EXPECT_FALSE(executar(contabil::Regra5179_Liquidacao));
    EXPECT_FALSE(executar(contabil::Regra5180_Liquidacao));

    // A debit on the payable's account disturbs both rules at once, because 5179 adds the two
    // accounts and 5180 looks at this one alone: 649.90 falls to 599.90 and 250.00 to 200.00.
    lancamento(3, "631300000", "3.R.054", 5, "50.00", "0");
    EXPECT_TRUE(executar(contabil::Regra5179_Liquidacao));
    ASSERT_EQ(log.linhas().size(), 1u);
    // Findings about settlements are filed under the commitment file here, so the name cannot be
    // derived from the rule's subject.
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Empenho"));
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("REGRA 5179: A soma das Liquidações com o valor 649,90 é diferente "
                             "\r do total de (Créditos - Débitos) da conta 6.2.2.1.3.03 (CRÉDITO "
                             "EMPENHADO LIQUIDADO A PAGAR) \r e conta 6.3.1.3 (RP NÃO "
                             "PROCESSADOS LIQUIDADOS A PAGAR) com o valor 599,90 contabilizado "
                             "no módulo Diário."));
    // The log again holds one line because executar emptied it; the finding of 5179 is gone by
    // now.
    EXPECT_TRUE(executar(contabil::Regra5180_Liquidacao));
    ASSERT_EQ(log.linhas().size(), 1u);
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("REGRA 5180: A soma da Liquidações de Restos a Pagar com o valor "
                             "250,00 é diferente \r do total de (Créditos - Débitos) da conta "
                             "6.3.1.3 (RP NÃO PROCESSADOS LIQUIDADOS A PAGAR) \r com o valor "
                             "200,00 contabilizado no módulo Diário."));
}

TEST_F(RegrasContabil, Regra5181ComparesEachSettlementWithAllItsDocumentsTogether) {
    // Settlement 1: an invoice and another document that together make its value (no
    // finding, although neither does alone); settlement 2: one invoice short; settlement 3:
    // no document (it stands for itself); settlement 4: only a document of type 1, which is
    // an invoice of the other table and not counted, so it stands for itself too.
    dados({"INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM) VALUES (1, 1, 10,"
           " '2024-01-02', 1000.00, 'OR')",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2024-03-03', 100.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, '2024-03-04', 200.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 3, '2024-03-05', 300.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 4, '2024-03-06', 400.00)",
           "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 1, '123', 60.00)",
           "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC)"
           " VALUES (1, 1, '03', 'RPA 9', 40.00)",
           "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 2, '124', 150.00)",
           "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC)"
           " VALUES (1, 4, '1', 'NF 1', 10.00)"});
    // The sums per settlement are 60.00 + 40.00 = 100.00 for the first and 150.00 against 200.00
    // for the second. Were the type 1 document counted, settlement 4 would be reported as 10.00
    // against 400.00 and there would be two findings.
    EXPECT_TRUE(executar(contabil::Regra5181_Liquidacao));
    ASSERT_EQ(log.linhas().size(), 1u);
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Empenho"));
    EXPECT_EQ(log.linhas()[0].LINHA, 2);
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("REGRA 5181: A soma dos documentos fiscais da Liquidação com o valor "
                             "150,00\r é diferente da liquidação com o valor 200,00."));
    // The hint leads the user to the record by NEMPG 10, TPEM 'OR' and NUMSUB 2, not by the
    // internal PKEMP.
    EXPECT_EQ(log.linhas()[0].RESOLVER,
              QStringLiteral(" Verifique os documentos fiscais da liquidação do módulo Contas.\r"
                             "MÓDULO CONTAS - LIQUIDAÇÕES \r (EMPENHO Nº: 10 TIPO: 'OR'  "
                             "LIQUIDAÇÃO Nº: 2)"));
}

TEST_F(RegrasContabil, Regra5182ComparesEachReversalWithItsReversedDocuments) {
    // Reversal 2 undoes an invoice and a document together; reversal 3 only part of its value.
    dados({"INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM) VALUES (1, 1, 10,"
           " '2024-01-02', 1000.00, 'GL')",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2024-03-03', 100.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM)"
           " VALUES (1, 2, 1, '2024-03-04', -30.00)",
           "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM)"
           " VALUES (1, 3, 1, '2024-03-05', -20.00)",
           "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 1, '1', 100.00)",
           "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 2, '1', -10.00)",
           "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC)"
           " VALUES (1, 2, '03', 'RPA', -20.00)",
           "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 3, '1', -5.00)"});
    // Settlement 1 equals its invoice of 100.00, and the reversals are left to rule 5182. If 5181
    // read them as well, reversal 3 would make it answer true.
    EXPECT_FALSE(executar(contabil::Regra5181_Liquidacao));
    EXPECT_TRUE(executar(contabil::Regra5182_EstornoLiquidacao));
    ASSERT_EQ(log.linhas().size(), 1u);
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Liquidacao"));
    // The reversals are settlements 2 and 3, so this 2 is the position of the faulty one among the
    // reversals, not its NUMSUB, which is 3.
    EXPECT_EQ(log.linhas()[0].LINHA, 2);
    // Both amounts keep their minus sign. Reversal 2 is silent since -10.00 - 20.00 makes its
    // -30.00; reversal 3 has only -5.00 of its -20.00.
    EXPECT_EQ(log.linhas()[0].DESCRICAO,
              QStringLiteral("REGRA 5182: A soma dos documentos fiscais do Estorno da Liquidação "
                             "com o valor -5,00\r é diferente do Estorno da liquidação com o "
                             "valor -20,00."));
}

} // namespace
