// The plan's adjustment windows: the action adjustments (filters matching typed text
// literally, a refused row kept and counted), the realised goals (December rows made once),
// the movement editor (saving, refusing, reached from the updater's "Mov. PPA") and the local
// file of earlier-exercise indicators (written as our XML); and their buttons on the main
// window.

#include "modules/planejamento/ui/frmacao.h"
#include "modules/planejamento/ui/frmacaoapura.h"
#include "modules/planejamento/ui/frmindicadorexercicioanterior.h"
#include "modules/planejamento/ui/frmmovimentosppa.h"
#include "modules/planejamento/ui/frmtiponaturindicador.h"
#include "modules/planejamento/ui/janelasfontes.h"
#include "modules/planejamento/ui/janelasppa.h"
#include "sequencing/ui/frmatualizaviewliq.h"
#include "sequencing/ui/janelaatualizacao.h"
#include "shell/cp1252.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/primeirovalor.h"
#include "tests/support/testdatabase.h"
#include "tests/ui/barraeacoes.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace kavro;
using namespace kavro::planejamento;
using namespace kavro::planejamento::ui;
using kavro::test::botaoDe;
using kavro::test::MensagensGravadas;
using kavro::test::naProximaModal;
using kavro::test::primeiroValorUtf8;
using kavro::test::SessaoTeste;

namespace {

// Programmes 1 and 2 belong to the plan and programme 3 is marked 'N'. Laws 7 and 8 are of modules
// 4 and 5 and law 9 of module 1, so the pick list holds two. Actions 102 and 103 differ in name
// only by a percent sign, which separates a literal search for "100%" from a wildcard one. Law 3
// alters the plan of law 1 through the two PPA_ACAOALT rows.
void planoComAcoes(db::Connection& c) {
    // The statements are UTF-8 text, and each is converted to Windows-1252 before it runs, so
    // accents can be typed plainly here.
    for (const char* sql : {
             "INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2014')",
             "INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, DTLEI, DTINIALT, ANOINI)"
             " VALUES (1, '1985', 'PPA', '2013-11-28', NULL, '2014')",
             "INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, DTLEI, DTINIALT, ANOINI)"
             " VALUES (3, '2140', 'PPA', '2014-03-20', '2014-04-01', '2014')",
             "INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, MODULO) VALUES (7, '15', '4')",
             "INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, MODULO) VALUES (8, '16', '5')",
             "INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, MODULO) VALUES (9, '17', '1')",
             "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, PPA) VALUES (1, '0010', 1, 'S')",
             "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, PPA) VALUES (2, '0120', 1, 'S')",
             "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, PPA) VALUES (3, '0030', 1, 'N')",
             "INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0010', 'GESTÃO')",
             "INSERT INTO TABACAO (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO DA SAÚDE')",
             "INSERT INTO TABACAO (PROJATIV, NOME) VALUES ('2002', 'OBRAS 100% CONCLUÍDAS')",
             "INSERT INTO TABACAO (PROJATIV, NOME) VALUES ('2003', 'OBRAS 100 CONCLUÍDAS')",
             "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO DA SAÚDE')",
             "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROGRAMA, PROJATIV, FUNCAO,"
             " SUBFUNCAO, META1, ANO1) VALUES (101, 1, 1, 1, '0010', '2001', '10', '301', 50, "
             "1000)",
             "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROGRAMA, PROJATIV, FUNCAO,"
             " SUBFUNCAO) VALUES (102, 2, 1, 1, '0120', '2002', '15', '451')",
             "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROGRAMA, PROJATIV, FUNCAO,"
             " SUBFUNCAO) VALUES (103, 2, 1, 1, '0120', '2003', '15', '452')",
             "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROGRAMA, PROJATIV, FUNCAO,"
             " SUBFUNCAO) VALUES (104, 1, 1, 1, '0010', '2001', '10', '302')",
             // The alteration law raises action 101's first goal and excludes action 104.
             "INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, SITUACAO, META1, ANO1)"
             " VALUES (1, 101, 1, 3, NULL, 5, 250.5)",
             "INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, SITUACAO)"
             " VALUES (2, 104, 1, 3, 'EX')",
             "INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, DESCRICAO, INDICER, UNIDADE)"
             " VALUES (11, 1, 1, 'TAXA DE ATENDIMENTO', 40, 'PC')",
             "INSERT INTO CADUNIMEDIDA (SIGLA, NOME, TCEMT_COD) VALUES ('PC', 'PERCENTUAL', 9)",
         })
        c.execute(utf8ToCp1252(sql));
}

// Holds no window: each test opens its own on the seeded data, so it can change rows between two
// openings.
struct AjusteAcoes : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{planoComAcoes};
    db::Connection& banco() { return *sessao.dm().Conexao(); }
};

// Codes of the shown rows from top to bottom, so that one comparison checks both the filter and
// the order.
std::vector<std::int64_t> codigos(const TFrmAcao& w) {
    std::vector<std::int64_t> r;
    for (int i = 0; i < w.linhas(); ++i)
        r.push_back(w.acao(i).CODACAO);
    return r;
}

// The filters used to be pasted into SQL: a quote broke the list, "%" matched anything.
TEST_F(AjusteAcoes, TheFiltersMatchTheTypedTextLiterally) {
    TFrmAcao w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  ALTERAÇÃO DE AÇÕES"));
    EXPECT_EQ(w.leis(), 2); // the laws of modules 4 and 5
    // The four typed texts and the codes expected, in list order. An empty text means no filter on
    // that field.
    struct Caso {
        const char *programa, *nome, *funcao, *subfuncao;
        std::vector<std::int64_t> esperado;
    };
    // Rows are ordered by programme, which puts 104 before 102. Programme "01" finds 0120 but not
    // 0010, which contains it further in, so the match is from the start; subfunction "30" finds
    // 301 and 302 the same way. The name matches anywhere and ignores case, accented letters
    // included: "saúde" finds SAÚDE. Typed "%" finds only the name that contains one, and "_" or a
    // quoted SQL fragment finds nothing.
    const Caso casos[] = {
        {"", "", "", "", {101, 104, 102, 103}},
        {"01", "", "", "", {102, 103}},
        {"", "saúde", "", "", {101, 104}},
        {"", "100%", "", "", {102}},
        {"", "%", "", "", {102}},
        {"", "_", "", "", {}},
        {"", "' OR '1'='1", "", "", {}},
        {"%", "", "", "", {}},
        {"", "", "15", "452", {103}},
        {"0010", "", "", "30", {101, 104}},
    };
    // All four boxes are set in each round, so no text is left over from the case before. The list
    // is read right after typing, without a search call.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + "|" + c.nome + "|" + c.funcao + "|" + c.subfuncao);
        w.filtroPrograma()->setText(QString::fromUtf8(c.programa));
        w.filtroNome()->setText(QString::fromUtf8(c.nome));
        w.filtroFuncao()->setText(QString::fromUtf8(c.funcao));
        w.filtroSubFuncao()->setText(QString::fromUtf8(c.subfuncao));
        EXPECT_EQ(codigos(w), c.esperado);
    }
    // Cancelling empties the filters, which brings back all four actions.
    w.cancelar();
    EXPECT_TRUE(w.filtroNome()->text().isEmpty());
    EXPECT_EQ(w.linhas(), 4);
    EXPECT_TRUE(mensagens.vistas.empty());
}

TEST_F(AjusteAcoes, ARowIsSavedWhenPostedAndALawPickChangesOnlyTheEditedRow) {
    TFrmAcao w(sessao.dm());
    ASSERT_EQ(codigos(w), (std::vector<std::int64_t>{101, 104, 102, 103}));
    ASSERT_TRUE(w.definir(0, TFrmAcao::EnvioMes, QStringLiteral("05")));
    // Index 1 is the second law offered, 8, because 7 and 8 are the only ones listed.
    w.escolherLei(1); // law 8
    // The month and law so far live only in the edited row; the table still reads NULL, which the
    // helper returns as "<null>".
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT CODLEI_DIVERSAS FROM PPA_ACOES WHERE CODACAO = 101"),
        "<null>");
    w.mostrarTipos();
    // The window itself is not shown here, so isVisible would be false in any case. isVisibleTo
    // asks whether the panel would appear along with its window.
    EXPECT_TRUE(w.painelTipos()->isVisibleTo(&w));
    // Index 2 is the third type, code 3. Choosing it also posts the row, together with the month
    // and law set before.
    ASSERT_TRUE(w.escolherTipoMovimento(2)); // "3 - Alteração por Incorreção de Dados", posted
    // In SQL a NULL joined with || makes the whole result NULL, so this one string proves that all
    // three columns were written.
    EXPECT_EQ(primeiroValorUtf8(banco(),
                                "SELECT ENVIOTCE || '/' || TIPOMOVTCE || '/' || CODLEI_DIVERSAS"
                                " FROM PPA_ACOES WHERE CODACAO = 101"),
              "05/3/8");
    // Counts over the whole table, to show that the law went to action 101 and to no other.
    EXPECT_EQ(primeiroValorUtf8(banco(),
                                "SELECT COUNT(*) FROM PPA_ACOES WHERE CODLEI_DIVERSAS IS NOT NULL"),
              "1");

    // Leaving a changed row posts it.
    ASSERT_TRUE(w.definir(2, TFrmAcao::CodLeiDiversa, QStringLiteral("7")));
    // Row 2 is action 102, the order being 101, 104, 102, 103. Moving to row 3 saves it without a
    // call to postar.
    w.selecionar(3);
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT CODLEI_DIVERSAS FROM PPA_ACOES WHERE CODACAO = 102"),
        "7");
    EXPECT_TRUE(mensagens.vistas.empty());
}

// A refused row used to be counted and then dropped with the list refreshed: it looked saved.
TEST_F(AjusteAcoes, ARefusedRowIsReportedCountedAndKeepsWhatWasTyped) {
    TFrmAcao w(sessao.dm());
    // definir accepts the word; the refusal comes only on posting, when the value is written.
    ASSERT_TRUE(w.definir(0, TFrmAcao::CodLeiDiversa, QStringLiteral("sete")));
    EXPECT_FALSE(w.postar());
    // One box explains the error and a second gives the total, in that order.
    ASSERT_EQ(mensagens.vistas.size(), 2u);
    EXPECT_EQ(mensagens.vistas[0].tipo, MessageKind::Error);
    EXPECT_TRUE(mensagens.vistas[0].texto.startsWith(QStringLiteral("O seguinte erro ocorreu:")));
    EXPECT_EQ(mensagens.vistas[1].texto, QStringLiteral("Nº de erros ao salvar: 1"));
    // The typed word stays in the row for the user to correct, while the table below shows that
    // nothing was written.
    EXPECT_EQ(w.acao(0).CODLEI_DIVERSAS, QStringLiteral("sete"));
    EXPECT_EQ(primeiroValorUtf8(banco(),
                                "SELECT COUNT(*) FROM PPA_ACOES WHERE CODLEI_DIVERSAS IS NOT NULL"),
              "0");

    // An action removed meanwhile is a failure too, not a save of nothing.
    ASSERT_TRUE(w.definir(0, TFrmAcao::CodLeiDiversa, QStringLiteral("7")));
    // Deleted behind the window's back, so the row it is about to save is no longer in the table.
    banco().execute("DELETE FROM PPA_ACOES WHERE CODACAO = 101");
    mensagens.vistas.clear();
    EXPECT_FALSE(w.postar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Nº de erros ao salvar: 1")));

    banco().execute("INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROGRAMA,"
                    " PROJATIV) VALUES (101, 1, 1, 1, '0010', '2001')");
    // No value is typed again: the "7" entered before the failure is still pending and is saved
    // once action 101 exists again.
    EXPECT_TRUE(w.postar());
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT CODLEI_DIVERSAS FROM PPA_ACOES WHERE CODACAO = 101"),
        "7");
}

TEST_F(AjusteAcoes, RealisedGoalsGiveEachActionAndIndicatorOneDecemberRow) {
    {
        // Lives in its own block, so this window is gone before the tables are read below and a
        // second one is opened.
        TFrmAcaoApura w(sessao.dm());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("  APURAÇÃO DE AÇÕES E METAS"));
        // The plan's programmes only; action 104 is excluded by the law in force.
        ASSERT_EQ(w.programas().size(), 2u);
        EXPECT_EQ(w.programas()[0].NOME, QStringLiteral("GESTÃO"));
        // The items belong to the first programme, 0010, which has actions 101 and 104; 102 and
        // 103 are under 0120.
        ASSERT_EQ(w.itens(Apuracao::Acoes).size(), 1u);
        const auto& acao = w.itens(Apuracao::Acoes)[0];
        EXPECT_EQ(acao.codigo, 101);
        // Columns are found by title, so the checks don't depend on their order. A title must
        // exist, though: indexOf answers -1 for a missing one, which the cast would turn into a
        // huge index.
        const QStringList titulos = titulosPlano(Apuracao::Acoes);
        // The plan's goal plus the alteration: 50 + 5 gives 55,00. The first year's value works
        // the same way, 1000 + 250,50 giving 1250,50.
        EXPECT_EQ(acao.valores[std::size_t(titulos.indexOf("META1 Atual"))], "55,00");
        EXPECT_EQ(acao.valores[std::size_t(titulos.indexOf("ANO1 Alterado"))], "250,50");
        EXPECT_EQ(acao.valores[std::size_t(titulos.indexOf("ANO1 Atual"))], "1250,50");
        ASSERT_EQ(w.itens(Apuracao::Metas).size(), 1u);
        // The goal row stores only 'PC'; the name comes from the CADUNIMEDIDA row with that
        // abbreviation.
        EXPECT_EQ(w.itens(Apuracao::Metas)[0].unidade, QStringLiteral("PERCENTUAL"));

        // Nothing was inserted for this action by the seed, so opening the window made its
        // December row.
        ASSERT_EQ(w.realizados(Apuracao::Acoes).size(), 1u);
        EXPECT_EQ(w.realizados(Apuracao::Acoes)[0].MES, QStringLiteral("12"));
        EXPECT_TRUE(w.definirMetaRealizada(Apuracao::Acoes, 0, QStringLiteral("12,75")));
        EXPECT_EQ(w.realizados(Apuracao::Acoes)[0].METAREALIZADA, QStringLiteral("12,75"));
        EXPECT_TRUE(w.definirMetaRealizada(Apuracao::Metas, 0, QStringLiteral("33")));
        // A goal that is no number is refused and shown; the row keeps its value.
        EXPECT_TRUE(mensagens.vistas.empty());
        // The words typed are refused at once, unlike in the action adjustments, and the query
        // after the block still finds 12,75.
        EXPECT_FALSE(w.definirMetaRealizada(Apuracao::Acoes, 0, QStringLiteral("doze")));
        EXPECT_FALSE(mensagens.vistas.empty());
    }
    // No save call was made: an accepted goal is written as it is set. It is stored as typed, with
    // its decimal comma.
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT METAREALIZADA FROM PPA_ACOES_APURA WHERE CODACAO = 101"),
        "12,75");
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT METAREALIZADA FROM PPA_METAS_APURA WHERE CODMETA = 11"),
        "33");
    // A fifth action, under the second programme, gives the next opening exactly one new row to
    // make.
    banco().execute(
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA) VALUES (105, 2, 1, 1)");
    { TFrmAcaoApura w(sessao.dm()); }
    // Five rows over five distinct actions: the second opening added 105 and repeated none. Action
    // 104 has its row as well, although the alteration law keeps it out of the list.
    EXPECT_EQ(
        primeiroValorUtf8(banco(),
                          "SELECT COUNT(*) || '/' || COUNT(DISTINCT CODACAO) FROM PPA_ACOES_APURA"),
        "5/5");
    EXPECT_EQ(primeiroValorUtf8(banco(), "SELECT COUNT(*) FROM PPA_METAS_APURA"), "1");
    // The goal typed in the first window survives the second opening, so existing rows are not
    // made anew.
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT METAREALIZADA FROM PPA_ACOES_APURA WHERE CODACAO = 101"),
        "12,75");
}

// Two programme movements equal in every column given, so that only a row-by-row save can change
// one of them, plus one action movement. The indicator table stays empty.
void movimentos(db::Connection& c) {
    for (const char* sql : {
             "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, TIPOMOV,"
             " DTMOV, DESCRICAO) VALUES ('0001234', '0010', 1, '1', '1', '2024-01-02', 'GESTÃO')",
             "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, TIPOMOV,"
             " DTMOV, DESCRICAO) VALUES ('0001234', '0010', 1, '1', '1', '2024-01-02', 'GESTÃO')",
             "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV)"
             " VALUES ('0001234', 101, 1, '1', '1', '2024-01-02')",
         })
        c.execute(utf8ToCp1252(sql));
}

TEST(MovimentosPpa, SavingWritesTheChangedRowsOnceAndClosesTheList) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{movimentos};
    db::Connection& banco = *sessao.dm().Conexao();
    TFrmMovimentosPPA w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  Movimento de Programas/Metas/Ações"));
    ASSERT_EQ(w.dados().linhas(), 2);
    // Positions are looked up by column name, because the editor shows three tables with different
    // columns.
    const int seq = w.dados().coluna("SEQ_ORDCRO");
    const int descricao = w.dados().coluna("DESCRICAO");
    EXPECT_FALSE(w.definir(0, descricao, QStringLiteral("OUTRA"))); // programmes: sequence only
    // Two identical rows: one of them is renumbered, not both.
    ASSERT_TRUE(w.definir(1, seq, QStringLiteral("2")));
    ASSERT_TRUE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Salvo com sucesso!")));
    // A successful save closes the list, so the test must choose a table again before it can edit.
    EXPECT_FALSE(w.dados().aberto());
    // Joins the sorted numbers into one text. "1,2" means that one row was renumbered; had the
    // save matched both identical rows, it would read "2,2".
    EXPECT_EQ(primeiroValorUtf8(banco, "SELECT LIST(SEQ_ORDCRO, ',') FROM (SELECT SEQ_ORDCRO FROM"
                                       " PR_MOVIMENTOPROGRAMA ORDER BY 1)"),
              "1,2");

    w.escolher(TabelaMovimentoPpa::Acao);
    ASSERT_EQ(w.dados().linhas(), 1);
    // The date has the right shape but February has no 31st, so it is refused on typing and not
    // left for the save.
    EXPECT_FALSE(w.definir(0, w.dados().coluna("DTMOV"), QStringLiteral("31/02/2024")));
    ASSERT_TRUE(w.definir(0, w.dados().coluna("DTMOV"), QStringLiteral("03/01/2024")));
    ASSERT_TRUE(w.definir(0, w.dados().coluna("NOTA"), QStringLiteral("Ação revista")));
    ASSERT_TRUE(w.salvar());
    // 03/01/2024 was typed day first and is stored as 3 January, hence 2024-01-03.
    EXPECT_EQ(primeiroValorUtf8(banco, "SELECT DTMOV || ' ' || NOTA FROM PR_MOVIMENTOACAO"),
              "2024-01-03 Ação revista");
}

// The clerk reads the clerk's titles over every column of the three tables, not the
// database's names.
TEST(MovimentosPpa, EveryColumnHasTheClerksTitle) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{movimentos};
    TFrmMovimentosPPA w(sessao.dm());
    // Titles and widths are checked for the indicator table too, although it has no rows.
    for (auto tabela :
         {TabelaMovimentoPpa::Programa, TabelaMovimentoPpa::Indicador, TabelaMovimentoPpa::Acao}) {
        w.escolher(tabela);
        // Fetched again in each round, after escolher, so the checks concern the table just
        // chosen.
        const QAbstractItemModel& m = *w.grade()->model();
        ASSERT_EQ(m.columnCount(), static_cast<int>(w.dados().colunas().size()));
        for (int c = 0; c < m.columnCount(); ++c) {
            const QString titulo = m.headerData(c, Qt::Horizontal).toString();
            // A column without a title of its own falls back to its database name, as the
            // COLUNA_NOVA check below shows, so adding a column without a title fails here.
            EXPECT_NE(titulo, QString::fromStdString(w.dados().colunas()[std::size_t(c)].nome))
                << nomeTabela(tabela);
            // Compares the column with the title's width in the grid's own font, so a title that
            // would be cut off is caught.
            EXPECT_GE(w.grade()->columnWidth(c), w.grade()->fontMetrics().horizontalAdvance(titulo))
                << titulo.toStdString() << " cut";
        }
    }
    EXPECT_EQ(tituloColunaMovimento("SEQ_ORDCRO"), QStringLiteral("Mês da Atualização"));
    EXPECT_EQ(tituloColunaMovimento("COLUNA_NOVA"), QStringLiteral("COLUNA_NOVA"));
}

TEST(MovimentosPpa, ARefusalIsRolledBackAndKeepsTheTypedValues) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{movimentos};
    db::Connection& banco = *sessao.dm().Conexao();
    TFrmMovimentosPPA w(sessao.dm());
    const int seq = w.dados().coluna("SEQ_ORDCRO");
    // This value fits the column and would be saved on its own; the next one is too long.
    ASSERT_TRUE(w.definir(0, seq, QStringLiteral("5")));
    ASSERT_TRUE(w.definir(1, seq, QStringLiteral("123"))); // longer than the column
    EXPECT_FALSE(w.salvar());
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Erro"));
    // Both rows still hold '1', so the good change to row 0 was undone together with the bad one.
    EXPECT_EQ(primeiroValorUtf8(banco,
                                "SELECT COUNT(*) FROM PR_MOVIMENTOPROGRAMA WHERE SEQ_ORDCRO = '1'"),
              "2");
    EXPECT_EQ(w.dados().texto(1, seq), QStringLiteral("123"));

    // A row someone else changed meanwhile is not overwritten.
    ASSERT_TRUE(w.definir(1, seq, QStringLiteral("6")));
    // "6" fits the column, so only this change to DESCRICAO can make the save fail. The save must
    // therefore compare a row with what was read earlier, and not just write the new number.
    banco.execute("UPDATE PR_MOVIMENTOPROGRAMA SET DESCRICAO = 'MUDOU'");
    EXPECT_FALSE(w.salvar());
    EXPECT_EQ(primeiroValorUtf8(banco,
                                "SELECT COUNT(*) FROM PR_MOVIMENTOPROGRAMA WHERE SEQ_ORDCRO = '1'"),
              "2");
    // Gives up the values still pending and closes the list.
    w.cancelar();
    EXPECT_FALSE(w.dados().aberto());
}

TEST(MovimentosPpa, TheUpdatersButtonOpensTheEditor) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{movimentos};
    TFrmPrincipalKAVRO principal(sessao.dm());
    // The updater receives the editor as a function, so it need not know the planning module. The
    // lambda holds `sessao` by reference, which works because `sessao` is declared before
    // `principal` and so outlives it.
    seq::ui::registrarJanelaAtualizacao(principal, sessao.dm(), [&sessao](QWidget* parent) {
        planejamento::ui::abrirMovimentosPPA(sessao.dm(), parent);
    });
    QToolButton* botao = nullptr;
    for (auto* b : principal.findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b).contains(QStringLiteral("Atualizar Seq."))) botao = b;
    ASSERT_TRUE(botao);
    QString editor;
    // Must be set before the click that opens the updater, since a modal window keeps click() from
    // returning. The second call is nested for the same reason: it waits for the editor opened
    // from inside the updater.
    naProximaModal([&](QWidget* atualizador) {
        // An ASSERT inside a lambda leaves only the lambda. The test itself goes on, and the title
        // check at the end would then fail on an empty text.
        ASSERT_TRUE(qobject_cast<seq::ui::TFrmAtualizaViewliq*>(atualizador));
        QPushButton* mov = nullptr;
        for (auto* b : atualizador->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Mov. PPA")) mov = b;
        ASSERT_TRUE(mov);
        ASSERT_TRUE(mov->isEnabled());
        naProximaModal([&](QWidget* janela) {
            // The title is kept only when the window really is the movement editor, so another
            // modal leaves `editor` empty.
            if (qobject_cast<TFrmMovimentosPPA*>(janela)) editor = janela->windowTitle();
        });
        mov->click();
    });
    botao->click();
    EXPECT_EQ(editor, QStringLiteral("  Movimento de Programas/Metas/Ações"));
}

// These indicators live in a file, so the fixture needs just a folder and no database session.
// Windows opened on the same folder share that file, which is how saving and reading back are
// tested.
struct IndicadoresAnteriores : ::testing::Test {
    MensagensGravadas mensagens;
    test::TempDir pasta;
    QString dados() const { return QString::fromStdString(pasta.path().string()); }
};

TEST_F(IndicadoresAnteriores, SavingWritesOurXmlAndTheFileReadsBack) {
    TFrmIndicadorExercicioAnterior w(dados());
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("  Cadastro de  Indicadores de Exercícios Anteriores"));
    ASSERT_TRUE(QFile::exists(w.arquivo())); // created empty on opening
    EXPECT_TRUE(w.linhas().empty());
    w.inserir();
    const auto& cs = colunasIndicadorAnterior();
    // One value per column, in the order of colunasIndicadorAnterior(). The loop runs to that
    // list's size, so a column added there needs a value here too, or the read goes past the
    // array. The ampersand, angle brackets and quotes are characters that XML has to escape, and
    // the blanks show that a column may stay empty.
    const char* valores[] = {"0001234",    "0010", "11",         "TAXA & <ÍNDICE>",
                             "31/01/2012", "1",    "2/1/2013",   "",
                             "",           "1",    "",           "10,5",
                             "20",         "30",   "Nota \"1\"", ""};
    for (std::size_t i = 0; i < cs.size(); ++i)
        ASSERT_TRUE(w.definir(0, int(i), QString::fromUtf8(valores[i]))) << cs[i].atributo;
    // F4 copies type and nature, F7 the unit.
    w.selecionar(0, 7);
    // Prepared before escolherCodigo, which opens the picker and does not return until it is
    // closed.
    naProximaModal([](QWidget* j) {
        auto* e = qobject_cast<TFrmTipoNaturIndicador*>(j);
        ASSERT_TRUE(e);
        e->selecionar(6);
        e->confirmar();
    });
    w.escolherCodigo(Qt::Key_F4);
    naProximaModal([](QWidget* j) { j->close(); }); // closed: the column keeps its value
    w.escolherCodigo(Qt::Key_F7);
    // Row 6 of the picker fills two columns at once, type 7 and nature H, replacing the blanks
    // typed for them.
    EXPECT_EQ(w.linhas()[0].TipoIndicador, QStringLiteral("7"));
    EXPECT_EQ(w.linhas()[0].NaturezaIndicador, QStringLiteral("H"));
    // The unit picker was closed without a choice, so the column keeps its empty value.
    EXPECT_TRUE(w.linhas()[0].UnidadeMedida.isEmpty());
    ASSERT_TRUE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Dados Salvos com Sucesso")));

    QFile f(w.arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<IndicadoresExercicioAnterior versao=\"1\">")));
    // The file has its own formats, whatever the screen shows: dates as year-month-day and
    // decimals with a point. So 31/01/2012 becomes 2012-01-31, 2/1/2013 becomes 2013-01-02 and
    // 10,5 becomes 10.5.
    EXPECT_TRUE(xml.contains(QStringLiteral("DataBase=\"2012-01-31\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("DataMovimento=\"2013-01-02\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("MedidaInicial=\"10.5\"")));

    // A second window on the same folder has only the file to read from, so equality of the whole
    // record proves that the escaped text and the converted values come back intact.
    TFrmIndicadorExercicioAnterior outra(dados());
    ASSERT_EQ(outra.linhas().size(), 1u);
    EXPECT_EQ(outra.linhas()[0], w.linhas()[0]);
    // Typed as 2/1/2013, the date is shown with two-digit day and month.
    EXPECT_EQ(outra.linhas()[0].DataMovimento, QStringLiteral("02/01/2013"));
}

TEST_F(IndicadoresAnteriores, WrongValuesAreRefusedAndCancelOrDeleteAskFirst) {
    {
        TFrmIndicadorExercicioAnterior w(dados());
        w.inserir();
        w.definir(0, 0, QStringLiteral("0001234"));
        // Leaves a file with one record in which only the first column is filled; the later checks
        // return to this state.
        ASSERT_TRUE(w.salvar());
    }
    TFrmIndicadorExercicioAnterior w(dados());
    // Column 4 takes a date, 5 a whole number and 11 a decimal. "1.5" is refused because the
    // decimal sign here is the comma, as in the 10,5 accepted above.
    EXPECT_FALSE(w.definir(0, 4, QStringLiteral("32/01/2012")));
    EXPECT_FALSE(w.definir(0, 5, QStringLiteral("um")));
    EXPECT_FALSE(w.definir(0, 11, QStringLiteral("1.5")));
    // A refused value does not begin an edit, so there is nothing yet to save or cancel.
    EXPECT_FALSE(w.editando());

    ASSERT_TRUE(w.definir(0, 1, QStringLiteral("0020")));
    // Answering No keeps both the edit and the typed 0020; cancelar reports this by returning
    // false.
    mensagens.respostas = {false};
    EXPECT_FALSE(w.cancelar());
    EXPECT_EQ(mensagens.perguntas.back(),
              QStringLiteral("Deseja realmente cancelar a digitação sem salvar"));
    EXPECT_EQ(w.linhas()[0].Programa, QStringLiteral("0020"));
    mensagens.respostas = {true};
    EXPECT_TRUE(w.cancelar());
    // Cancelling goes back to the saved record, whose programme was empty.
    EXPECT_TRUE(w.linhas()[0].Programa.isEmpty());

    // excluir acts on the selected record, so the row is chosen first.
    w.selecionar(0);
    mensagens.respostas = {false};
    w.excluir();
    EXPECT_EQ(mensagens.perguntas.back(), QStringLiteral("Deseja realmente excluir esse registro"));
    ASSERT_EQ(w.linhas().size(), 1u);
    mensagens.respostas = {true};
    w.excluir();
    EXPECT_TRUE(w.linhas().empty());
    ASSERT_TRUE(w.salvar());
    // Reads the file directly and not the window's list, to prove that the deletion was saved.
    EXPECT_TRUE(lerIndicadoresAnteriores(w.arquivo()).empty());

    // A file that is not ours is shown, not taken for an empty list and overwritten unseen.
    QFile f(w.arquivo());
    // WriteOnly empties the existing file first, so nothing of the saved XML remains.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x01\x02binario");
    // Closing flushes the bytes to disk before the next window reads the file by its name.
    f.close();
    mensagens.vistas.clear();
    TFrmIndicadorExercicioAnterior danificado(dados());
    EXPECT_FALSE(mensagens.vistas.empty());
}

TEST_F(AjusteAcoes, ThePlanningGroupOffersTheWindowsInOrder) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    // Both functions must run, since the four legends checked below are looked up after the pair
    // has added its buttons.
    planejamento::ui::registrarJanelasFontes(principal, sessao.dm());
    planejamento::ui::registrarJanelasPpa(principal, sessao.dm());
    const QString legendas[] = {
        QStringLiteral("Unidade Medida  "), QStringLiteral("Ind. Exerc. Ant.  "),
        QStringLiteral("Alter. de Ações    "), QStringLiteral("Meta Física Realiz.")};
    QWidget* grupo = nullptr;
    int anterior = -1;
    for (const auto& l : legendas) {
        SCOPED_TRACE(l.toStdString());
        QToolButton* b = botaoDe(principal, l);
        ASSERT_TRUE(b);
        grupo = b->parentWidget();
        // Direct children are listed in the order they were added to the group, so growing
        // positions mean that the buttons stand in the order of `legendas`. Starting from -1 lets
        // the first one be at 0.
        const int posicao =
            grupo->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly).indexOf(b);
        EXPECT_GT(posicao, anterior);
        anterior = posicao;
    }
    EXPECT_EQ(principal.barraSimAm()->itemText(principal.barraSimAm()->indexOf(grupo)),
              QStringLiteral("Módulo Planejamento"));
    // The button is hidden but still clicked below: click() needs it enabled, not visible.
    EXPECT_TRUE(botaoDe(principal, legendas[1])->isHidden());

    const std::pair<QString, QString> janelas[] = {
        {legendas[1], QStringLiteral("  Cadastro de  Indicadores de Exercícios Anteriores")},
        {legendas[2], QStringLiteral("  ALTERAÇÃO DE AÇÕES")},
        {legendas[3], QStringLiteral("  APURAÇÃO DE AÇÕES E METAS")}, // the exercise is 2014
    };
    for (const auto& [legenda, titulo] : janelas) {
        QString aberta;
        // Set before the click, because the modal window holds click() until it closes. `aberta`
        // is new in each round, so a window that fails to open leaves it empty.
        naProximaModal([&](QWidget* j) { aberta = j->windowTitle(); });
        botaoDe(principal, legenda)->click();
        EXPECT_EQ(aberta, titulo);
    }
}

TEST(MetaFisicaRealizada, AfterTwoThousandFourteenOnlyTheNoticeIsShown) {
    MensagensGravadas mensagens;
    // MEXER '2015' is the only difference that matters from the plan's seed, where '2014' lets the
    // same button open the window.
    SessaoTeste sessao{
        [](db::Connection& c) { c.execute("INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2015')"); }};
    TFrmPrincipalKAVRO principal(sessao.dm());
    planejamento::ui::registrarJanelasPpa(principal, sessao.dm());
    bool abriu = false;
    // No modal window is expected, so a watcher is used. Should one open, it would hold click() in
    // its own event loop; the timer still fires there, notes it and closes it, so the test fails
    // instead of hanging.
    auto* vigia = new QTimer(&principal);
    QObject::connect(vigia, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) {
            abriu = true;
            QApplication::activeModalWidget()->close();
        }
    });
    vigia->start(5);
    botaoDe(principal, QStringLiteral("Meta Física Realiz."))->click();
    // Stopped before the test ends, because the lambda refers to the local `abriu` while the timer
    // belongs to `principal`, which is destroyed later.
    vigia->stop();
    EXPECT_FALSE(abriu);
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    // Compared character for character, the \r breaks and the final blank included.
    EXPECT_EQ(mensagens.vistas[0].texto,
              QStringLiteral("A partir de 2015, a avalidação de metas e ações deve ser informado "
                             "no módulo PPA.\r\rFormulário: Módulo PPA >> Menu LDO >> Evolução "
                             "dos Indicadores e Ações (Acumulado). \r\rOBS: Configurar este "
                             "formulário como Tipo de Execução da LDO = \"ANUAL\". "));
}

} // namespace
