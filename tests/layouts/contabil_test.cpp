// The accounting files' behaviour that a golden case cannot show: the chart's sent marks
// across runs and cancels, and the opening cross-check of carried-over commitments.

#include "engine/tdmgerar.h"
#include "modules/contabil/restosapagar_abertura.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::bytesOf;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// Shared by the plain tests and by the table of cases below. Each test gets its own database and
// temporary folder, so the sent marks of one test cannot reach another.
struct Contabil : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    TempDir out;
    test::CancelaApos progress;
    test::RecordingSink mensagens;
    engine::Sessao sessao;

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(1, 'PREFEITURA', '0001234', 1)");
        sessao.conexao = c;
        sessao.exercicio = "2024";
        sessao.pastaDados = QString::fromStdString(out.file("dados"));
    }

    // Lists the accounts marked as sent, in order of code, each followed by a space. Expected
    // texts therefore end with a space, and an empty text means that no account is marked.
    std::string enviadas() {
        std::string r;
        for (auto q = c->query("SELECT BALCO FROM CONPLA_TCE WHERE ENVIADO_TCE = 'S' "
                               "ORDER BY BALCO");
             q.next();)
            r += q.text(0) + " ";
        return r;
    }
};

// Builds 19-digit codes: for i = 1, "11111010", "11" and nine zeros make 1111101011000000000.
// Adding 10 keeps the middle part at two digits, which holds up to i = 89; beyond that the code
// would grow longer.
void contas(db::Connection& c, int quantas) {
    for (int i = 1; i <= quantas; ++i)
        c.execute("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C) VALUES (?, 'CONTA', 'A', 'D')",
                  {"11111010" + std::to_string(10 + i) + "000000000"});
}

} // namespace

TEST_F(Contabil, TheChartIsSentOnceAndACancelledRunMarksNoAccount) {
    contas(*c, 3);
    // One generator serves all three runs, so whatever must be different between them has to be
    // changed by hand below.
    engine::TDmGerar g(sessao, progress, mensagens);
    g.definirPasta(QString::fromStdString(out.file("saida")));
    g.definirContexto("0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1);
    g.selecionar({"PlanoContabil"});

    // Cancelled after the second line: the file is incomplete, so no account counts as sent.
    progress.parar = &g.pararProgresso();
    // Two is below the three accounts of the chart, so the stop comes while the file is still
    // being written.
    progress.apos = 2;
    EXPECT_FALSE(g.executar());
    EXPECT_EQ(g.CdsArquivos().at(0).STATUS, engine::kInterrompido);
    // Marking each account as its line is written would leave two marks here, and the next run
    // would then skip accounts that never reached a complete file.
    EXPECT_EQ(enviadas(), "");

    // Switches the cancelling off and lowers the stop flag raised by the previous run, as the same
    // generator and progress object are used again. All three accounts must then go out, since
    // none was marked.
    progress.apos = -1;
    g.pararProgresso() = 0;
    ASSERT_TRUE(g.executar());
    EXPECT_EQ(g.CdsArquivos().at(0).LINHAS, 3);
    EXPECT_EQ(enviadas(), "1111101011000000000 1111101012000000000 1111101013000000000 ");

    // A later run sends only the account created since.
    c->execute("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C) VALUES "
               "('1111101014000000000', 'NOVA', 'A', 'D')");
    ASSERT_TRUE(g.executar());
    // Comparing the whole file shows that the earlier three lines are gone and not appended to.
    // The code 1111101014000000000 is cut into five single digits and seven pairs: 1, 1, 1, 1, 1,
    // 01, 01, 40, 00, 00, 00, 00.
    EXPECT_EQ(bytesOf(g.pasta() + "PlanoContabil.txt"),
              "0001234|1|1|1|1|1|01|01|40|00|00|00|00|2024|NOVA|D|S||||\r\n");
}

namespace {

// The inscription of carried-over commitments in the month (processed and unprocessed) and
// the journal's opening entries on the accounts 5.3.1 and 5.3.2, as a table of cases.
struct CasoRestos {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores, as GoogleTest requires.
    const char* nome;
    const char* naoProcessados; // DESPES.VADEM on an allocation with RPROC 'N'
    const char* processados;    // ... with RPROC 'S'
    const char* conta531;       // debit minus credit in the journal
    const char* conta532;
    // In the order they are logged. An empty list also means that the routine must return false.
    std::vector<std::string> regras; // the rules that must be reported
};

// Contabil already brings the test base class, so only the parameter interface is added. SetUp
// runs again for every case, each on a new database.
class RestosAPagar : public Contabil, public ::testing::WithParamInterface<CasoRestos> {};

// The result is used without checking that the text was understood, so pass only valid numbers
// with a point as decimal sign.
db::Decimal valor(const char* texto) {
    return *db::Decimal::parse(texto, '.');
}

} // namespace

TEST_P(RestosAPagar, EachRuleComparesItsCommitmentsWithItsAccounts) {
    const CasoRestos& caso = GetParam();
    // A commitment has no mark of its own for processed or unprocessed. It gets it through its
    // FICHA: allocation 1 is 'N', allocation 2 is 'S'.
    c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
               "(1, 1, 'S', '321110100', 'N')");
    c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
               "(2, 1, 'S', '321110100', 'S')");
    // Neither a budget allocation nor a commitment inserted in another month counts.
    c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
               "(3, 1, 'N', '321110100', 'N')");
    const char* empenho = "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, VADEM, DT_INSERIR) "
                          "VALUES (?, 1, ?, ?, ?)";
    c->execute(empenho, {std::int64_t{1}, std::int64_t{1}, valor(caso.naoProcessados),
                         db::Date{2024, 1, 2}});
    c->execute(empenho,
               {std::int64_t{2}, std::int64_t{2}, valor(caso.processados), db::Date{2024, 1, 2}});
    // Lies on allocation 3, whose EXTRA is 'N', so its 77.00 stays out. The 66.00 below fails on
    // its month instead, February against a run for January.
    c->execute(empenho, {std::int64_t{3}, std::int64_t{3}, valor("77.00"), db::Date{2024, 1, 2}});
    c->execute(empenho, {std::int64_t{4}, std::int64_t{1}, valor("66.00"), db::Date{2024, 2, 2}});
    // Negative amounts are left out as well. If this one counted, the case "iguais" would compare
    // 115.50 with 120.50 and report rule 5107.
    c->execute(empenho, {std::int64_t{5}, std::int64_t{1}, valor("-5.00"), db::Date{2024, 1, 2}});
    const char* lancamento = "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, "
                             "CREDI) VALUES (?, 1, ?, ?, '2024-01-01', ?, ?)";
    c->execute(lancamento, {std::int64_t{1}, std::int64_t{0}, std::string("531100000"),
                            valor(caso.conta531), valor("0")});
    // This debit and the credit after it cancel out: 10.00 - 10.00 = 0. A sum that forgot the
    // credits would give 40.00 against 30.00 on the 5.3.2 side.
    c->execute(lancamento, {std::int64_t{2}, std::int64_t{1}, std::string("532100000"),
                            valor("10.00"), valor("0")});
    c->execute(lancamento, {std::int64_t{3}, std::int64_t{1}, std::string("532100000"), valor("0"),
                            valor("10.00")});
    // Posted to 532200000 while the pair above uses 532100000, so the rule has to add up
    // everything that begins with 532.
    c->execute(lancamento, {std::int64_t{4}, std::int64_t{0}, std::string("532200000"),
                            valor(caso.conta532), valor("0")});
    // An entry that is not an opening one does not count.
    c->execute(lancamento, {std::int64_t{5}, std::int64_t{2}, std::string("531100000"),
                            valor("99.00"), valor("0")});

    engine::LogErros log;
    std::atomic<int> parar{0};
    const engine::ContextoRemessa contexto{"0001234", 1,   1, catalogo::TipoRemessa::Abertura,
                                           1,         2024};
    engine::Execucao execucao(sessao, contexto, log, progress, parar);
    // The return value and the log must agree: true exactly when a rule is expected.
    EXPECT_EQ(contabil::MovimentoContabilMensal_INCONS(execucao), !caso.regras.empty());
    std::vector<std::string> regras;
    for (const auto& e : log.linhas()) {
        EXPECT_EQ(e.ARQUIVO, QStringLiteral("MovimentoContabilMensal"));
        // Eleven characters are just the rule's label, "REGRA 5107:" with its colon, so these
        // cases do not depend on the wording or the amounts.
        regras.push_back(e.DESCRICAO.left(11).toStdString());
    }
    EXPECT_EQ(regras, caso.regras);
}

// The cases cover agreement, each rule failing alone and both failing together. In the second,
// 120.50 against 120.49 shows that one cent is enough; in the last, accounts without a balance
// count as zero and do not silence the rules.
INSTANTIATE_TEST_SUITE_P(
    Casos, RestosAPagar,
    ::testing::Values(
        CasoRestos{"iguais", "120.50", "30.00", "120.50", "30.00", {}},
        CasoRestos{"naoProcessadosDiferem", "120.50", "30.00", "120.49", "30.00", {"REGRA 5107:"}},
        CasoRestos{"processadosDiferem", "120.50", "30.00", "120.50", "0", {"REGRA 5108:"}},
        CasoRestos{
            "ambosSemLancamento", "120.50", "30.00", "0", "0", {"REGRA 5107:", "REGRA 5108:"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Contabil, TheFindingSaysBothSumsAndWhereToLook) {
    // Only an unprocessed commitment is created and no journal entry at all. Rule 5107 therefore
    // compares 1234.5 with nothing, while 5108 has nothing on either side and stays silent.
    c->execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
               "(1, 1, 'S', '321110100', 'N')");
    c->execute("INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, VADEM, DT_INSERIR) VALUES "
               "(1, 1, 1, 1234.5, '2024-01-02')");
    engine::LogErros log;
    std::atomic<int> parar{0};
    const engine::ContextoRemessa contexto{"0001234", 1,   1, catalogo::TipoRemessa::Abertura,
                                           1,         2024};
    engine::Execucao execucao(sessao, contexto, log, progress, parar);
    ASSERT_TRUE(contabil::MovimentoContabilMensal_INCONS(execucao));
    ASSERT_EQ(log.linhas().size(), 1u);
    // Here the amounts come out as 1234,5 and 0, with no thousands dot and no padding to two
    // decimals. The carriage returns are real characters in the text, not a backslash and a
    // letter.
    EXPECT_EQ(
        log.linhas()[0].DESCRICAO,
        QStringLiteral("REGRA 5107: A soma dos empenhos de Restos a Pagar Não Processados "
                       "\r com o valor 1234,5 é diferente \r do total de (Débitos - "
                       "Créditos) das contas 5.3.1 (Inscrição de RAP Não Processado) com o "
                       "valor 0 contabilizados \r no módulo Diário para o Saldo de Balanço."));
    EXPECT_EQ(log.linhas()[0].RESOLVER,
              QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para as "
                             "contas iniciadas com 5.3.1 \rdo módulo Diário Razão.\r 2 - Verifique "
                             "os movimentos de empenhos de Restos a Pagar. "));
}
