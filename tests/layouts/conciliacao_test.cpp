// The checker's ledger reconciliations of the initial budget: the journal rows that count, a
// budget or a ledger with nothing in it as zero, the findings' texts, and the budget
// parameters that must be one row.

#include "engine/execucao.h"
#include "modules/planejamento/atos_planejamento.h"
#include "modules/planejamento/conciliacoes_orcamento.h"
#include "modules/planejamento/parametros_orcamento.h"
#include "tests/support/achadoslog.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;

namespace {

// The protocol calls, one word each ("CRIAR Previsão Inicial de Receita.", "TOTAL 2", ...).
struct ProgressoGravado : ProgressSink {
    // Calls are kept in order and never cleared, so a test that compares the whole vector must do
    // so before it starts another run.
    std::vector<std::string> chamadas;
    void criar(const QString& m, const QString& t) override {
        chamadas.push_back("CRIAR " + m.toStdString() + " " + t.toStdString());
    }
    void total(long long n) override { chamadas.push_back("TOTAL " + std::to_string(n)); }
    void inc() override { chamadas.push_back("INC"); }
    void zerar() override { chamadas.push_back("ZERAR"); }
    void destruir() override { chamadas.push_back("DESTRUIR"); }
};

// GoogleTest builds a new fixture for each test, so the database, the log and the sequence start
// empty every time. Within one test they are shared by all runs, and findings pile up unless the
// log is replaced.
struct Conciliacao : ::testing::Test {
    test::TestDatabase database;
    // Members are initialised in the order of declaration, so the database has to stay above the
    // connection taken from it.
    std::shared_ptr<db::Connection> c = database.connection();
    LogErros log;
    ProgressoGravado progresso;
    std::atomic<int> parar{0};
    Sessao sessao;
    // Number of the last journal row. It is raised before use, so the first row gets 1 and no two
    // rows of a test share a SEQUENCIA.
    int sequencia = 0;

    // Entity 1 carries the code that rodar puts in the context. Entity 2 exists so that tests can
    // add rows that must be left out. The VINCODIGO row is the code that the appropriations and
    // allocations below refer to.
    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (2, '0005678', 2)");
        c->execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('01', '00001')");
    }

    // Books one journal row: ug is the entity, ie the entry kind, and a null conta is stored as
    // SQL NULL. Amounts and date travel as text and are cast by the database, so a value such as
    // 0.01 arrives exactly and not through a binary floating-point number.
    void diario(int ug, int ie, const char* conta, const char* data, const char* debito,
                const char* credito) {
        c->execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
                   " VALUES (?, ?, ?, ?, CAST(? AS DATE), CAST(? AS NUMERIC(18,2)),"
                   " CAST(? AS NUMERIC(18,2)))",
                   {db::param(++sequencia), db::param(ug), db::param(ie),
                    conta ? db::Param(std::string(conta)) : db::Param(db::Null{}),
                    std::string(data), std::string(debito), std::string(credito)});
    }

    // Runs one routine as entity 1 in April 2024 and hands back whatever it returns: a bool, an
    // optional law or a code. Each call makes a new Execucao but writes to the fixture's log, so a
    // later call sees the earlier findings still there. Tests that depend on the run month need
    // their entries in April.
    template <typename F> auto rodar(F rotina) {
        sessao.conexao = c;
        const ContextoRemessa contexto{"0001234", 1, 4, catalogo::TipoRemessa::Mensal, 1, 2024};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        return rotina(execucao);
    }
    // One string for each finding, with its fields separated by '|'. A carriage return in a text
    // shows up as a backslash followed by r, which is why the expected strings are written with a
    // double backslash.
    std::vector<std::string> achados() const { return test::linhasDoLog(log); }
};

} // namespace

// A new database has no appropriation and no journal entry: two empty sums agree.
TEST_F(Conciliacao, NothingBudgetedAndNothingBookedAgree) {
    // With no rows to add up, a sum in SQL is NULL, not zero. Unless the routine turns it into
    // zero, the comparison has no usable value on either side.
    EXPECT_FALSE(rodar(planejamento::PrevisaoInicialDespesa_MSG));
    EXPECT_FALSE(rodar(planejamento::PrevisaoInicialReceita_MSG));
    EXPECT_TRUE(achados().empty());
}

// Only the entity's entries of the year on the account, outside the excluded entry kinds,
// count; an appropriation whose code two groups share counts once.
TEST_F(Conciliacao, PrevisaoInicialDespesaAgreesToTheCentWithTheEntriesThatCount) {
    // The same code now exists in groups 01 and 02. A plain join on VINCODIGO would return the
    // first appropriation twice and make the budget 2000.20 instead of 1000.10.
    c->execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('02', '00001')");
    // Only the first row counts, giving 1000.10. The second is marked EXTRA 'S' and the third
    // belongs to entity 2.
    for (const char* sql : {
             "INSERT INTO DESDIS (FICHA, EMPRESA, VINCODIGO, DOTAC, EXTRA)"
             " VALUES (1, 1, '00001', 1000.10, 'N')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, VINCODIGO, DOTAC, EXTRA)"
             " VALUES (2, 1, '00001', 500.00, 'S')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, VINCODIGO, DOTAC, EXTRA)"
             " VALUES (3, 2, '00001', 700.00, 'N')",
         })
        c->execute(sql);
    // With the March credit below, the ledger gives 1200.10 - 200.00 = 1000.10, equal to the
    // budget.
    diario(1, 2, "522110100", "2024-01-02", "1200.10", "0");
    diario(1, 2, "522110100", "2024-03-02", "0", "200.00");
    // Each of the six rows from here on breaks exactly one condition and carries 999.00, so
    // counting a single one of them would spoil the match and show up as a finding.
    diario(1, 0, "522110100", "2024-01-02", "999.00", "0");  // opening kind
    diario(1, 31, "522110100", "2024-12-31", "999.00", "0"); // closing kind
    diario(2, 2, "522110100", "2024-01-02", "999.00", "0");  // another entity
    diario(1, 2, "522110100", "2023-01-02", "999.00", "0");  // another year
    diario(1, 2, "522110200", "2024-01-02", "999.00", "0");  // another account
    // A NULL account matches no prefix, so the row has to drop out without disturbing the sum.
    diario(1, 2, nullptr, "2024-01-02", "999.00", "0");      // no account
    EXPECT_FALSE(rodar(planejamento::PrevisaoInicialDespesa_MSG));
    EXPECT_TRUE(achados().empty());

    // One cent is enough: 1000.10 - 0.01 = 1000.09, so there is no tolerance. The entry also shows
    // that the account is matched by its beginning, here the bare 5221101, and that the whole year
    // counts, since June lies after the run month of April.
    diario(1, 2, "5221101", "2024-06-30", "0", "0.01");
    EXPECT_TRUE(rodar(planejamento::PrevisaoInicialDespesa_MSG));
    // The log holds this finding alone because the earlier run added none. Amounts appear with a
    // dot for thousands and a comma for cents.
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "PrevisaoInicialDespesa|1|REGRA 5154: A soma da Previsão Inicial de Despesa \\r"
                  " com o valor 1.000,10 é diferente \\r do total de (Débitos - Créditos) da "
                  "conta 5.2.2.1.1.01 (CRÉDITO INICIAL - ORIGINÁRIO DO ORÇAMENTO) \\r com o "
                  "valor 1.000,09 contabilizado no módulo Diário.| 1 - Verifique os valores "
                  "informados de Débito e Crédito para a conta iniciada com 5221101 \\r do "
                  "módulo Diário Razão.\\r 2 - Verifique os valores da Previsão Inicial de "
                  "Despesa informado nas fichas do Módulo Contas. "}));
}

// Gross revenue and deductions are two comparisons of one call, January's entries only; the
// deductions' account is read as credits − debits.
TEST_F(Conciliacao, PrevisaoInicialReceitaRecordsBothComparisonsInOneCall) {
    // The deduction is stored as -1000.00 under a code starting with 9, while the ledger side is
    // positive. Its sign must be turned before comparing, and the finding below accordingly shows
    // 1.000,00.
    for (const char* sql : {
             "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM) VALUES ('1112.50.0.0.00.00.00.00',"
             " '1112.50.0.0.00.00.00.00')",
             "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM) VALUES ('9112.50.0.0.00.00.00.00',"
             " '9112.50.0.0.00.00.00.00')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO, TOTOR, EXTRA)"
             " VALUES (1, 1, '1112.50.0.0.00.00.00.00', '01', '00001', 5000.00, 'N')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO, TOTOR, EXTRA)"
             " VALUES (2, 1, '9112.50.0.0.00.00.00.00', '01', '00001', -1000.00, 'N')",
         })
        c->execute(sql);
    // Gross revenue is 5000.00 - 0 as debits minus credits. The deductions are 1000.00 - 0 as
    // credits minus debits. Using one direction for both accounts would give -1000.00 for the
    // second.
    diario(1, 2, "521110000", "2024-01-02", "5000.00", "0");
    diario(1, 2, "521120000", "2024-01-02", "0", "1000.00");
    EXPECT_FALSE(rodar(planejamento::PrevisaoInicialReceita_MSG));
    // Checked straight after the first run, as the two later runs append their own calls to the
    // same vector.
    EXPECT_EQ(progresso.chamadas,
              (std::vector<std::string>{
                  "CRIAR Previsão Inicial de Receita. Aguarde: Verificando Inconsistências.",
                  "TOTAL 2", "ZERAR", "INC", "DESTRUIR"}));

    // February's entries are not the initial forecast's.
    diario(1, 2, "521110000", "2024-02-02", "1.00", "0");
    // If February counted, gross revenue would be 5001.00 against 5000.00 and this run would
    // report it, even though the run month is April.
    EXPECT_FALSE(rodar(planejamento::PrevisaoInicialReceita_MSG));
    // The two reversals bring both accounts to zero: 5000.00 - 5000.00 and 1000.00 - 1000.00. Both
    // comparisons then fail in the same call, which shows that the first finding does not stop the
    // second comparison.
    diario(1, 2, "521110000", "2024-01-03", "0", "5000.00");
    diario(1, 2, "521120000", "2024-01-03", "1000.00", "0");
    EXPECT_TRUE(rodar(planejamento::PrevisaoInicialReceita_MSG));
    // The two findings share the whole hint except for the account prefix, 52111 or 52112, which
    // is placed between these two pieces.
    const std::string dica = "| 1 - Verifique os valores informados de Débito e Crédito para a "
                             "conta iniciada com ";
    const std::string fim = " \\r do módulo Diário Razão.\\r 2 - Verifique os valores da "
                            "Previsão Inicial de Receita informado nas fichas do Módulo Contas. ";
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "PrevisaoInicialReceita|1|REGRA 5149: A soma da Previsão Inicial de Receita "
                  "Bruta \\r com o valor 5.000,00 é diferente \\r do total de (Débitos - "
                  "Créditos) da conta 5.2.1.1.1 (PREVISÃO INICIAL DA RECEITA BRUTA) \\r com o "
                  "valor 0,00 contabilizado no módulo Diário." +
                      dica + "52111" + fim,
                  "PrevisaoInicialReceita|1|REGRA 5150: A soma da Dedução de Previsão Inicial de "
                  "Receita Bruta \\r com o valor 1.000,00 é diferente \\r do total de (Créditos "
                  "- Débitos) da conta 5.2.1.1.2 (PREVISÃO INICIAL DA RECEITA - DEDUÇÕES) \\r "
                  "com o valor 0,00 contabilizado no módulo Diário." +
                      dica + "52112" + fim}));
}

// The budget law is read only from exactly one parameter row with a law; otherwise one clear
// finding instead of a failing sub-select (two rows) or a filter matching nothing (none).
TEST_F(Conciliacao, TheBudgetLawNeedsExactlyOneParameterRow) {
    // One state of the parameter table: the inserts to run, the law expected back, and the
    // finding's text. A null achado means that the log must stay empty.
    struct Caso {
        std::vector<const char*> linhas;
        std::optional<std::int64_t> lei;
        const char* achado;
    };
    const char* kOnde = "|MÓDULO CONTAS - PARÂMETROS DO ORÇAMENTO (LEI DO ORÇAMENTO)";
    // Two rows yield no law even though each of them has one, so the routine never picks between
    // 1234 and 1300. A single row with a NULL law has its own text, since there the row count is
    // right.
    for (const Caso& caso : {
             Caso{{"INSERT INTO PARAMORC (LEI) VALUES (1234)"}, 1234, nullptr},
             Caso{{},
                  std::nullopt,
                  "Os parâmetros do orçamento devem ter um único registro; foram encontrados 0."},
             Caso{{"INSERT INTO PARAMORC (LEI) VALUES (1234)",
                   "INSERT INTO PARAMORC (LEI) VALUES (1300)"},
                  std::nullopt,
                  "Os parâmetros do orçamento devem ter um único registro; foram encontrados 2."},
             Caso{{"INSERT INTO PARAMORC (LEI) VALUES (NULL)"},
                  std::nullopt,
                  "Não foi informada a lei do orçamento nos parâmetros do orçamento."},
         }) {
        // All cases share one database. Without this, the row of the first case would still be
        // there and the second would find 1 row instead of 0.
        c->execute("DELETE FROM PARAMORC");
        for (const char* sql : caso.linhas)
            c->execute(sql);
        // The member itself is replaced, not shadowed by a local log, because rodar and achados
        // both read the member. It happens before the AchadosArquivo that writes to it is made.
        log = LogErros();
        AchadosArquivo a(log, "LeiCreditoAdicional", nullptr);
        // leiDoOrcamento takes two arguments while rodar passes only the Execucao, so the lambda
        // supplies the collector.
        EXPECT_EQ(rodar([&](Execucao& e) { return planejamento::leiDoOrcamento(e, a); }), caso.lei);
        // The second field is 0 for findings recorded through a collector built here with a null
        // third argument, and 1 for those of the routines ending in _MSG.
        if (caso.achado)
            EXPECT_EQ(achados(), (std::vector<std::string>{std::string("LeiCreditoAdicional|0|") +
                                                           caso.achado + kOnde}));
        else
            EXPECT_TRUE(achados().empty());
    }
}

// The budgeted revenue of the entity's chart codes against 5.2.1.1, January's entries only.
TEST_F(Conciliacao, ConsolidacaoLOAComparesTheBudgetedRevenueWithJanuary) {
    // The two totals of the same code add up: 1000.00 + 234.56 = 1234.56. The 50.00 has no
    // matching RECTAB row and the 70.00 belongs to entity 2.
    for (const char* sql : {
             "INSERT INTO RECTAB (CODRE) VALUES ('1112.50.0.1.00.00.00.00')",
             "INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (1, '1112.50.0.1.00.00.00.00',"
             " 1000.00)",
             "INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (1, '1112.50.0.1.00.00.00.00',"
             " 234.56)",
             // A code outside the chart and another entity's total do not count.
             "INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (1, '1999.00.0.0.00.00.00.00',"
             " 50.00)",
             "INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (2, '1112.50.0.1.00.00.00.00',"
             " 70.00)",
         })
        c->execute(sql);
    // January alone equals the budget. Including the February entry would give 1239.56 and a
    // finding.
    diario(1, 2, "521100000", "2024-01-02", "1234.56", "0");
    diario(1, 2, "521100000", "2024-02-02", "5.00", "0");
    EXPECT_FALSE(rodar(planejamento::ConsolidacaoLOA_MSG));
    EXPECT_TRUE(achados().empty());

    // Account 521190000 is another one under the prefix 5211, and 31 January is the last day that
    // counts. Both must be included to reach 1234.56 - 0.56 = 1234.00.
    diario(1, 2, "521190000", "2024-01-31", "0", "0.56");
    EXPECT_TRUE(rodar(planejamento::ConsolidacaoLOA_MSG));
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "ConsolidacaoLOA|1|REGRA 5144: A soma informada a Título da Previsão Inicial "
                  "de Receita Orçamentária \\r com o valor 1.234,56 é diferente \\r do total de "
                  "(Débitos - Créditos) da conta 5.2.1.1 (PREVISÃO INICIAL DA RECEITA) \\r com "
                  "o valor 1.234,00 contabilizado no módulo Diário.| 1 - Verifique os valores "
                  "informados de Débito e Crédito para a conta iniciada com 5211 \\r do módulo "
                  "Diário Razão.\\r 2 - Verifique os valores da Previsão Inicial de Receita "
                  "informado nas fichas do Módulo Contas. "}));
}

// The revenue forecast of a code counts once however many of the entity's allocations carry
// the code; the disbursement schedule is the entity's own; both against the run month.
TEST_F(Conciliacao, ProgramacaoFinanceiraCountsEachForecastOnce) {
    // A second code in group 01 lets entity 1 have two allocations for one revenue code, the
    // situation that could double the forecast.
    c->execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('01', '00002')");
    // The forecast is 100.00 + 200.00 + 300.25 = 600.25, and joining it to both allocations would
    // give 1200.50. PREREC is given no entity here, so the 999.00 forecast is kept out through its
    // allocation, which belongs to entity 2. The schedule is 40.00 + 60.00 = 100.00. Months left
    // out of the inserts must add nothing, not make the sum NULL.
    for (const char* sql : {
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO)"
             " VALUES (1, 1, '1112.50.0.1.00.00.00.00', '01', '00001')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO)"
             " VALUES (2, 1, '1112.50.0.1.00.00.00.00', '01', '00002')",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, VINGRUPO, VINCODIGO)"
             " VALUES (3, 2, '1713.01.0.1.00.00.00.00', '01', '00001')",
             "INSERT INTO PREREC (CODRE, VJANEIRO, VJUNHO, VDEZEMBRO)"
             " VALUES ('1112.50.0.1.00.00.00.00', 100.00, 200.00, 300.25)",
             "INSERT INTO PREREC (CODRE, VJANEIRO) VALUES ('1713.01.0.1.00.00.00.00', 999.00)",
             "INSERT INTO CRODES (EMPRESA, VINCODIGO, VJANEIRO, VMARCO)"
             " VALUES (1, '00001', 40.00, 60.00)",
             "INSERT INTO CRODES (EMPRESA, VINCODIGO, VJANEIRO) VALUES (2, '00001', 999.00)",
         })
        c->execute(sql);
    // The schedules are added over the whole year, but the ledger side takes only April, the month
    // set in rodar. The May row would otherwise raise the second account to 1099.00.
    diario(1, 2, "722110100", "2024-04-10", "600.25", "0");
    diario(1, 2, "723110100", "2024-04-10", "100.00", "0");
    diario(1, 2, "723110100", "2024-05-10", "999.00", "0"); // another month
    EXPECT_FALSE(rodar(planejamento::ProgramacaoFinanceira_MSG));
    EXPECT_TRUE(achados().empty());

    // Filling March turns 600.25 into 601.25, and the 0.50 in December turns 100.00 into 100.50.
    // Each change upsets one comparison, and a single call must report both.
    c->execute("UPDATE PREREC SET VMARCO = 1 WHERE CODRE = '1112.50.0.1.00.00.00.00'");
    c->execute("UPDATE CRODES SET VDEZEMBRO = 0.50 WHERE EMPRESA = 1");
    EXPECT_TRUE(rodar(planejamento::ProgramacaoFinanceira_MSG));
    // The order is part of the check: the revenue rule 5163 comes before the disbursement rule
    // 5166.
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "ProgramacaoFinanceira|1|REGRA 5163: O total acumulado do Cronograma de "
                  "Previsão de Arregadação do Módulo Orçamento \\r com o valor 601,25 é "
                  "diferente do total de (Débitos - Créditos) \\r da conta 7.2.2.1.1.01 (COTAS "
                  "DECORRENTE DO ORÇAMENTO - INICIAL) \\r com o valor 600,25 contabilizado no "
                  "módulo Diário.| 1 - Verifique os valores informados de Débito e Crédito para a "
                  "conta iniciada com 7221101 \\r do módulo Diário Razão.\\r 2 - Verifique os "
                  "valores apresentados no formulário de Previsão de Arrecadação no Módulo "
                  "Orçamento. ",
                  "ProgramacaoFinanceira|1|REGRA 5166: O total acumulado do Cronograma de "
                  "Desembolso do Módulo Orçamento \\r com o valor 100,50 é diferente do total de "
                  "(Débitos - Créditos) \\r da conta 7.2.3.1.1.01 (CRONOGRAMA DE DESEMBOLSO "
                  "PREVISÃO INICIAL DA FIXAÇÃO DA DESPESA) \\r com o valor 100,00 contabilizado "
                  "no módulo Diário.| 1 - Verifique os valores informados de Débito e Crédito "
                  "para a conta iniciada com 7231101 \\r do módulo Diário Razão.\\r 2 - Verifique "
                  "os valores apresentados no formulário de Cronograma de Desembolso do Módulo "
                  "Orçamento. "}));
}

// The act of the financial programming: its code, or an empty code and the finding of the
// missing act.
TEST_F(Conciliacao, ProgramacaoFinanceiraNeedsTheProgrammingActOfTheYear) {
    // This act differs from the one inserted later in its year, 2023, which is enough for it not
    // to count in a 2024 run.
    c->execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, TB, ESCOPO_COD, ANOINICIAL,"
               " EXCLUIDO_SIMAM) VALUES (8, -8, 0, 'CAD_LEISDIVERSAS', 7, '2023', 'N')");
    AchadosArquivo a(log, "ProgramacaoFinanceira", nullptr);
    // A missing act gives an empty code and not an error, so the caller can carry on while the
    // finding tells the user what to create.
    EXPECT_EQ(rodar([&](Execucao& e) { return planejamento::ProgramacaoFinanceira_MSG271(e, a); }),
              "");
    EXPECT_EQ(achados(), (std::vector<std::string>{
                             "ProgramacaoFinanceira|0|ERRO 271: Não foi criado a lei diversa de "
                             "Instrumento de Programação Financeira.|MÓDULO PPA - CADASTRO DE "
                             "LEIS DIVERSAS - CRIAR A LEI DIVERSA UTILIZANDO O ESCOPO = "
                             "\"Instrumento de Programação Financeira\""}));

    // Clears the first finding so that the empty log at the end speaks only for the second call.
    log = LogErros();
    // EXCLUIDO_SIMAM is NULL here, and an act counts as not excluded in that state. A bare SQL
    // comparison with 'S' or 'N' would drop the row, because comparing with NULL is never true.
    // The 2023 act stays in the table, so the result also shows that the year decides. The code
    // returned is CODIGO, 9, and not the key -9.
    c->execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, TB, ESCOPO_COD, ANOINICIAL,"
               " EXCLUIDO_SIMAM) VALUES (9, -9, 0, 'CAD_LEISDIVERSAS', 7, '2024', NULL)");
    AchadosArquivo b(log, "ProgramacaoFinanceira", nullptr);
    EXPECT_EQ(rodar([&](Execucao& e) { return planejamento::ProgramacaoFinanceira_MSG271(e, b); }),
              "9");
    EXPECT_TRUE(achados().empty());
}
