// The asset module beyond its golden cases: the court's tables as files of the data folder,
// and the checks the inconsistency checker runs without writing a file.

#include "modules/patrimonio/tabelas_tce.h"
#include "modules/patrimonio/verificacoes_patrimonio.h"
#include "tests/support/achadoslog.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kavro;
using namespace kavro::engine;
using namespace kavro::patrimonio;

namespace {

// Checks the asset module from both ends: the tables loaded from XML files in a data folder, and
// the checks that read the database and write findings to a log. The table test writes a file,
// loads it and queries the result, reusing one table object through missing, good and broken
// files. The check tests share a fixture: rows are inserted first, then a check runs under a
// monthly context, and the log is compared as text. That log lasts for the whole test, so findings
// of successive runs add up.
void escrever(const std::string& caminho, const std::string& texto) {
    // Opening the stream truncates, so writing the same path again replaces the file. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // next load.
    std::ofstream(caminho, std::ios::binary) << texto;
}

} // namespace

// The court's dataset packet and a plain file of ours read alike; the file's name is matched
// whatever its case; a row with a code that is no number is skipped.
TEST(TabelasTce, GroupingsAndDetailingCodesFromEitherFormAndTheValidRange) {
    test::TempDir pasta;
    const QString dir = QString::fromStdString(pasta.path().string());
    TabelaAgrupamentoBem agrupamento;
    EXPECT_EQ(agrupamento.carregar(dir), EstadoTabela::Ausente);
    // The rows are out of order on purpose: 640 comes before 605, so the range must come from the
    // lowest and highest codes, not from the first and last rows. Category 12 carries code 1,
    // which would pull the minimum down if the category were ignored.
    escrever(pasta.file("pr_tipoagrupamentobem.xml"),
             "<DATAPACKET><METADATA/><ROWDATA>"
             "<ROW idTipoNaturezaBem=\"1\" idTipoCategoriaBem=\"11\" idTipoDetalhamentoBem=\"640\""
             " idTipoUtilizacaoBem=\"1\"/>"
             "<ROW idTipoNaturezaBem=\"1\" idTipoCategoriaBem=\"11\" idTipoDetalhamentoBem=\"605\""
             " idTipoUtilizacaoBem=\"1\"/>"
             "<ROW idTipoNaturezaBem=\"1\" idTipoCategoriaBem=\"12\" idTipoDetalhamentoBem=\"1\""
             " idTipoUtilizacaoBem=\"1\"/>"
             "<ROW idTipoNaturezaBem=\"X\" idTipoCategoriaBem=\"11\" idTipoDetalhamentoBem=\"2\""
             " idTipoUtilizacaoBem=\"1\"/>"
             "</ROWDATA></DATAPACKET>");
    // The row with nature X does not fail the load; the other three still count.
    EXPECT_EQ(agrupamento.carregar(dir), EstadoTabela::Carregada);
    EXPECT_TRUE(agrupamento.contem("1", "11", "605", "1"));
    EXPECT_FALSE(agrupamento.contem("1", "11", "605", "2"));
    // An empty category is compared as a value and is no wildcard, so it finds nothing although
    // the other three codes exist.
    EXPECT_FALSE(agrupamento.contem("1", "", "605", "1"));
    EXPECT_EQ(agrupamento.faixaDetalhamento("1", "11"), (std::pair{605, 640}));
    // A pair without rows gives no range at all, which callers must tell apart from a real one.
    EXPECT_EQ(agrupamento.faixaDetalhamento("1", "13"), std::nullopt);

    // Cut off in the middle of a tag, the replaced file exists but cannot be parsed, which is a
    // different state from a missing one.
    escrever(pasta.file("pr_tipoagrupamentobem.xml"), "<DATAPACKET><ROWDATA><ROW ");
    EXPECT_EQ(agrupamento.carregar(dir), EstadoTabela::Ilegivel);
    // This combination was found after the previous load; a failed load must not leave the old
    // rows answering.
    EXPECT_FALSE(agrupamento.contem("1", "11", "605", "1"));

    TabelaDetalhamentoBem detalhamento;
    // The folder now holds only the broken grouping file, so this also shows that one table's file
    // does not affect the state of the other.
    EXPECT_EQ(detalhamento.carregar(dir), EstadoTabela::Ausente);
    escrever(pasta.file("PR_TipoDetalhamentoBem.XML"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TipoDetalhamentoBem>"
             "<ROW CODIGO=\"605\" DESCR=\" TRATORES \"/><ROW CODIGO=\"634\" DESCR=\"LOCOMOTIVAS\"/>"
             "</TipoDetalhamentoBem>");
    // The root element here is TipoDetalhamentoBem with the rows directly under it, not the
    // DATAPACKET and ROWDATA nesting used above.
    EXPECT_EQ(detalhamento.carregar(dir), EstadoTabela::Carregada);
    // The file has blanks around the name; the description comes back trimmed.
    EXPECT_EQ(detalhamento.descricao(605), QStringLiteral("TRATORES"));
    // An unknown code between two known ones gives an empty text, not the nearest entry.
    EXPECT_EQ(detalhamento.descricao(606), QString());
    EXPECT_TRUE(detalhamento.contem(634));
}

namespace {

struct Patrimonio : ::testing::Test {
    test::TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    LogErros log;
    SilentProgress progresso;
    // Stays at 0 throughout, so no run in these tests is asked to stop.
    std::atomic<int> parar{0};
    Sessao sessao;

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)");
        // The second entity exists so that tests can add rows that a run for entity 1 must leave
        // out.
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (2, '0005678', 2)");
        // The session is the only way a check gets the connection, so this must be set before the
        // first run.
        sessao.conexao = c;
    }
    void executar(const std::vector<const char*>& sqls) {
        for (const char* sql : sqls)
            c->execute(sql);
    }
    // Takes any callable that accepts an Execucao and returns a bool. Entity 1 and the year 2024
    // are fixed, so test data must be dated around that year; only the month varies, January by
    // default.
    template <typename F> bool rodar(F rotina, int mes = 1) {
        const ContextoRemessa contexto{"0001234", 1, mes, catalogo::TipoRemessa::Mensal, 1, 2024};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        return rotina(execucao);
    }
    // One string per finding, with file, line number, message and advice joined by bars.
    std::vector<std::string> achados() const { return test::linhasDoLog(log); }
};

} // namespace

// The opening balance of the asset accounts against the movements of earlier years: the
// movements are the entity's through the asset's sector and department; an account that
// matches is silent, one that differs (or has no movement at all) is reported by its rule.
TEST_F(Patrimonio, SaldoAnteriorBemComparesEachAccountWithTheEarlierMovements) {
    // Assets 1, 2 and 4 reach entity 1 through sector 10 and department 1; asset 3 reaches entity
    // 2 through sector 20. The vehicles' account therefore totals 1500.25; counting movement 3
    // would give 1507.25, and counting movement 4 would give 1509.25.
    executar({
        "INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (1, 1)",
        "INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (2, 2)",
        "INSERT INTO PT_CADPATS (CODIGO, CODIGO_DES_SET) VALUES (10, 1)",
        "INSERT INTO PT_CADPATS (CODIGO, CODIGO_DES_SET) VALUES (20, 2)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT)"
        " VALUES (1, '1231101190000000000', 10)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT)"
        " VALUES (2, '1232101010000000000', 10)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT)"
        " VALUES (3, '1231101190000000000', 20)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT)"
        " VALUES (4, '1238101000000000000', 10)",
        // Earlier years: 1000 + 500.25 on the vehicles' account, 300 on the land's, 80 of
        // depreciation; the other entity's and this year's do not count.
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV)"
        " VALUES (1, 1, '2022-03-01', 1000)",
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV)"
        " VALUES (2, 1, '2023-12-31', 500.25)",
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV)"
        " VALUES (3, 1, '2024-01-02', 7)",
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV)"
        " VALUES (4, 3, '2023-01-02', 9)",
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV)"
        " VALUES (5, 2, '2023-01-02', 300)",
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV)"
        " VALUES (6, 4, '2023-01-02', 80)",
        // January's opening entries: the vehicles match, the land differs, an intangible has
        // no movement, depreciation (credits) matches; a closing entry and the chamber's
        // opening do not count.
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
        " VALUES (1, 1, 0, '1231101190000000000', '2024-01-01', 1500.25, 0)",
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
        " VALUES (2, 1, 1, '1232101010000000000', '2024-01-01', 1300, 0)",
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
        " VALUES (3, 1, 0, '1241101000000000000', '2024-01-01', 10, 0)",
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
        " VALUES (4, 1, 0, '1238101000000000000', '2024-01-01', 0, 80)",
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
        " VALUES (5, 1, 31, '1231101190000000000', '2024-01-01', 5, 0)",
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, BALCO, DATAE, DEBIT, CREDI)"
        " VALUES (6, 2, 0, '1231101190000000000', '2024-01-01', 5, 0)",
    });
    // February has to run before January: the log is never cleared, so the empty check below would
    // fail afterwards.
    EXPECT_FALSE(rodar(SaldoAnteriorBem_INCONS, 2)); // nothing opens in February
    EXPECT_TRUE(achados().empty());
    EXPECT_TRUE(rodar(SaldoAnteriorBem_INCONS));
    const std::string resolver =
        "| 1 - Verifique os valores informados de Débito e Crédito para as contas 1231, 1232, "
        "1241, 1242 e 1243 \\r     do módulo Diário Razão.\\r 2 - Verifique os movimentos dos "
        "bens relacionados a conta contábil ";
    const std::string fim = " no módulo Patrimônio. \\r É possível que os movimentos de "
                            "exercício anterior do patrimônio do KOLV não estejam iguais \\r "
                            "aos movimentos lançados no SIM AM 2012.";
    // The line numbers 2 and 3 equal the entries' SEQUENCIA, so the silent vehicles' account still
    // takes number 1. Land has 300 in movements against 1300 in debits, and the intangible 0
    // against 10. Depreciation gives 0 - 80 = -80 against movements of 80 and is not reported, so
    // its sign makes no difference. The \\r in these texts is a backslash and a letter, not a
    // carriage return.
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "SaldoAnteriorBem|2|REGRA 5075: A soma da conta contábil 1232101010000000000 "
                  "com o valor 300,00 é diferente \\r do total de (Débitos - Créditos) da conta "
                  "1232101010000000000 com o valor 1.300,00 contabilizados \\r no módulo Diário "
                  "para o Saldo de Balanço." +
                      resolver + "1232101010000000000" + fim,
                  "SaldoAnteriorBem|3|REGRA 5075: A soma da conta contábil 1241101000000000000 "
                  "com o valor 0,00 é diferente \\r do total de (Débitos - Créditos) da conta "
                  "1241101000000000000 com o valor 10,00 contabilizados \\r no módulo Diário "
                  "para o Saldo de Balanço." +
                      resolver + "1241101000000000000" + fim,
              }));
}

// The type check runs alone (the checker): each type without a detailing code that some
// asset uses, once; an unused one is not reported.
TEST_F(Patrimonio, BemMsgDetalheReportsEachUsedTypeWithoutDetailingOnce) {
    // Type 2 is used by two assets but must appear once. Type 3 has code 0, which counts as not
    // filled in just like NULL. Type 4 lacks a code too, but no asset points to it.
    executar({
        "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (1, 'A', 634)",
        "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (2, 'B', NULL)",
        "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (3, 'C', 0)",
        "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (4, 'D', NULL)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_TIP_PAT) VALUES (1, 1)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_TIP_PAT) VALUES (2, 2)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_TIP_PAT) VALUES (3, 2)",
        "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_TIP_PAT) VALUES (4, 3)",
    });
    // The check also needs a findings collector, so the lambda builds one on the run's log; its
    // name "Bem" becomes the first field of each finding.
    EXPECT_TRUE(rodar([](Execucao& e) {
        AchadosArquivo a(e.log(), "Bem", nullptr);
        return Bem_MSGDETALHE(e, a);
    }));
    const std::string texto = "|Tipo de Detalhamento do Bem não preenchido no cadastro de Tipo "
                              "de Bem. \\rEsse tipo está vinculado ao menos a um Bem.|MÓDULO "
                              "KAVRO - RELACIONAMENTO DE TIPO DE BEM. \\r(TIPO CÓDIGO: ";
    // The number after the file name counts the findings, while the type's own code comes in the
    // last field: types 2 and 3 are findings 1 and 2.
    EXPECT_EQ(achados(), (std::vector<std::string>{"Bem|1" + texto + "2\\r(TIPO NOME: B)",
                                                   "Bem|2" + texto + "3\\r(TIPO NOME: C)"}));
}
