// The sent-data window: each page's save, all or nothing, and its refusal naming the row;
// the filters with hostile text and the masked category; mark-all over the rows shown; the
// question before a page change drops unsaved edits; its button on the main window.

#include "sequencing/ui/frmenvio.h"
#include "sequencing/ui/janelassequencia.h"
#include "shell/cp1252.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/sessaoteste.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavro;
using kavro::seq::ui::TFrmEnvio;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// The values are the tab positions, from Contabil = 0 to Contas = 5, and are passed as page
// numbers to the tab widget and to the window's methods. A change in the order of the tabs must be
// made here too.
enum Pagina { Contabil, Receitas, Projetos, Despesa, Fornecedores, Contas };

// A few rows of each registry. The last row each page shows is refused by the database when
// its mark changes (a trigger standing in for any refusal), and is saved after the others.
void registros(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, EMPRESA) VALUES (0, 'TESTE', '2024', 1)");
    // The literals in this source are UTF-8 and the database text is cp1252, so rows with accents,
    // such as 'FORNECEDOR D'ÁGUA', go through this conversion. Statements in plain ASCII can call
    // c.execute directly, as the bytes are the same.
    auto exec = [&c](const char* utf8) { c.execute(utf8ToCp1252(utf8)); };
    // The marks cover "S", null and "N". The texts serve the filter test: one title holds a
    // percent sign, one an apostrophe, and the code '101.5' would be caught by "1.1" if the dot
    // stood for any character, or by "1_1" if the underscore did.
    exec("INSERT INTO CONPLA_TCE (BALCO, TITCO, ENVIADO_TCE) VALUES ('1.1.1.1', 'CAIXA', 'S')");
    exec("INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('1.1.2.1', 'BANCOS 100%')");
    exec("INSERT INTO CONPLA_TCE (BALCO, TITCO, ENVIADO_TCE) VALUES ('101.5', 'OUTRA', 'N')");
    exec("INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('2.1.1.1', 'FORNECEDOR D''ÁGUA')");

    // '1.9.9' is not valid and stays off the page, so two of the three rows show and '1.7.1',
    // refused by its trigger, is the last of them.
    exec("INSERT INTO RECTAB (CODRE, NOMRE, VALIDO, ENVIADO_TCE) VALUES ('1.1.1', 'IPTU', 'S', "
         "'S')");
    exec("INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1.9.9', 'EXTINTA', 'N')");
    exec("INSERT INTO RECTAB (CODRE, NOMRE, VALIDO) VALUES ('1.7.1', 'FPM', 'S')");

    exec("INSERT INTO TABPROJATIV (PROJATIV, NOME, ENVIADO_TCE) VALUES ('1001', 'OBRA', 'S')");
    exec("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO')");

    // The save test clicks the first and the last line of the page and expects '3.1.90.11.00' and
    // '3.1.91.13.00' there. That is the order of insertion, not of code, so a new valid row placed
    // after these would move the refused one from the last line.
    exec("INSERT INTO TABCATEC_SUB (CATECSUB, NOME, VALIDO) VALUES ('3.1.90.11.00', 'VENC', 'S')");
    exec("INSERT INTO TABCATEC_SUB (CATECSUB, NOME, VALIDO) VALUES ('3.1.90.99.00', 'VELHA', "
         "'N')");
    exec("INSERT INTO TABCATEC_SUB (CATECSUB, NOME, VALIDO) VALUES ('3.3.90.30.00', 'MAT', 'S')");
    exec("INSERT INTO TABCATEC_SUB (CATECSUB, NOME, VALIDO) VALUES ('3.1.91.13.00', 'OBRIG', "
         "'S')");

    exec("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME) VALUES (101, '01', "
         "'45.997.418/0001-53', 'ALFA LTDA')");
    exec("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME) VALUES (102, '02', '529.982.247-25', "
         "'BETO SILVA')");
    // Supplier 102 gets its bank row before 101, so finding ALFA LTDA on the first line shows that
    // the page orders by name and not by insertion.
    exec("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE, SEQ_ORDCRO) "
         "VALUES (102, '237', '3321', '998877-0', 'PR', '4128999', NULL)");
    exec("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE, SEQ_ORDCRO, "
         "ENVIADO_TCE) VALUES (101, '001', '1234-5', '45678-9', 'PR', '4128999', 1, 'S')");

    // Three of the six accounts reach the page: 1, 5 and 7. The closing dates 2023-12-31 and
    // 2024-01-01 lie one day apart, on either side of the limit.
    const char* contas[] = {
        "(1, 1, '12345-6', '1112101', NULL, 'S')",
        "(2, 1, '99999-9', '3111101', NULL, NULL)",         // class 3111: never shown
        "(3, 1, '88888-8', '3114101', NULL, NULL)",         // class 3114: never shown
        "(4, 1, '77777-7', '1112101', '2023-12-31', NULL)", // closed the year before
        "(5, 2, '66666-6', '1112101', '2024-01-01', NULL)", // closed this year: shown
        "(7, 2, '17', '1112101', NULL, NULL)",
    };
    for (const char* v : contas)
        c.execute(std::string("INSERT INTO DESCON (CONTA, EMPRESA, CONTAC, BALCO, DATA_ENCERRA, "
                              "ENVIADO_TCE) VALUES ") +
                  v);

    // The exception has to exist before the triggers below, whose bodies name it.
    c.execute("CREATE EXCEPTION E_RECUSA 'Registro recusado'");
    const struct {
        const char *tabela, *condicao;
    } recusas[] = {
        {"CONPLA_TCE", "NEW.BALCO = '2.1.1.1'"},  {"RECTAB", "NEW.CODRE = '1.7.1'"},
        {"TABPROJATIV", "NEW.PROJATIV = '2001'"}, {"TABCATEC_SUB", "NEW.CATECSUB = '3.1.91.13.00'"},
        {"DESFOR_BANCO", "NEW.CODIF = 102"},      {"DESCON", "NEW.CONTA = 7"},
    };
    // The triggers act on updates, so they don't touch the inserts above. The condition looks at
    // the key alone, which means that an update of a refused row fails whatever column it changes.
    for (const auto& r : recusas)
        c.execute(std::string("CREATE TRIGGER TR_RECUSA_") + r.tabela + " FOR " + r.tabela +
                  " BEFORE UPDATE AS BEGIN IF (" + r.condicao + ") THEN EXCEPTION E_RECUSA; END");
}

// The order of the members matters: the window is built from the session's data module, so sessao
// must come before w, and C++ destroys them in reverse, the window first. The message recorder
// precedes both and outlives both. GoogleTest builds a new fixture for each test, so edits left in
// one window don't reach the next test.
struct JanelaEnvio : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{registros};
    TFrmEnvio w{sessao.dm()};

    db::Connection& banco() { return *sessao.dm().Conexao(); }
    // Reads the mark from the database rather than from the window's cache, which is how the tests
    // tell a saved change from a pending one. Null comes back as "<null>" to keep it apart from
    // "N". Both arguments are pasted into the statement as they are, so 'onde' must be a complete
    // condition with its own quotes.
    std::string marca(const std::string& tabela, const std::string& onde) {
        auto q = banco().query("SELECT ENVIADO_TCE FROM " + tabela + " WHERE " + onde);
        EXPECT_TRUE(q.next());
        return q.isNull(0) ? "<null>" : q.text(0);
    }
    // What a page's grid shows on a line and column.
    QString celula(int pagina, int linha, int coluna) {
        const QAbstractItemModel* m = w.grade(pagina)->model();
        return m->data(m->index(linha, coluna)).toString();
    }
    int linhas(int pagina) { return w.grade(pagina)->model()->rowCount(); }
    Qt::CheckState flag(int pagina, int linha) {
        // The mark is the check state of column 0. A cell without that role gives an invalid
        // variant, whose toInt() is 0, so it also reads as Qt::Unchecked.
        const QAbstractItemModel* m = w.grade(pagina)->model();
        return static_cast<Qt::CheckState>(m->data(m->index(linha, 0), Qt::CheckStateRole).toInt());
    }
    // Emits the grid's signal directly, with no mouse event, so it works on a window that was not
    // shown. The line counts as the grid shows it, after filters and ordering.
    void clicar(int pagina, int linha) {
        QTableView* g = w.grade(pagina);
        emit g->clicked(g->model()->index(linha, 0));
    }
    // Goes through the tab widget as a user's click would, so leaving a page with pending edits
    // raises the window's question. A test with such edits must set mensagens.respostas first or
    // revert them.
    void mostrar(int pagina) { w.abas()->setCurrentIndex(pagina); }
};

TEST_F(JanelaEnvio, AbreNaPrimeiraPaginaComSeisRegistros) {
    ASSERT_EQ(w.abas()->count(), 6);
    const char* titulos[] = {"Plano Contábil",
                             "Plano de Receitas",
                             "Projeto Atividade",
                             "Plano de Despesa",
                             "Conta Corrente (Fornecedores)",
                             "Conta Corrente"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.abas()->tabText(i), QString::fromUtf8(titulos[i]));
        EXPECT_TRUE(w.marcarTodos(i)->isChecked());
        EXPECT_EQ(w.marcarTodos(i)->text(), QStringLiteral("Marcar/Desmarcar Todos (Enviato TCE)"));
    }
    EXPECT_EQ(w.abas()->currentIndex(), 0);
    EXPECT_EQ(linhas(Contabil), 4);
    EXPECT_EQ(celula(Contabil, 0, 1), QStringLiteral("1.1.1.1"));
    EXPECT_EQ(flag(Contabil, 0), Qt::Checked);
    EXPECT_EQ(celula(Contabil, 0, 0), QString()); // a box, not the letter
    const QAbstractItemModel* m = w.grade(Contabil)->model();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(218, 218, 197));
    EXPECT_EQ(m->data(m->index(1, 3), Qt::BackgroundRole).value<QColor>(), QColor(249, 249, 247));

    // Only valid codes; entity accounts of class 3111/3114 or closed before the year, never.
    mostrar(Receitas);
    EXPECT_EQ(linhas(Receitas), 2);
    mostrar(Despesa);
    EXPECT_EQ(linhas(Despesa), 3);
    mostrar(Fornecedores);
    ASSERT_EQ(linhas(Fornecedores), 2);
    EXPECT_EQ(celula(Fornecedores, 0, 8), QStringLiteral("ALFA LTDA")); // ordered by name
    EXPECT_EQ(celula(Fornecedores, 0, 6), QStringLiteral("CNPJ"));
    EXPECT_EQ(celula(Fornecedores, 1, 6), QStringLiteral("CPF"));
    // The row holds '4128999' as CODCIDADE; the page leaves off the first two digits.
    EXPECT_EQ(celula(Fornecedores, 0, 10), QStringLiteral("28999"));
    mostrar(Contas);
    ASSERT_EQ(linhas(Contas), 3);
    EXPECT_EQ(celula(Contas, 0, 4), QStringLiteral("1"));
    EXPECT_EQ(celula(Contas, 1, 4), QStringLiteral("5"));
    EXPECT_EQ(celula(Contas, 2, 4), QStringLiteral("7"));
}

TEST_F(JanelaEnvio, UmCliqueNaMarcaAlternaENuloViraS) {
    // '1.1.2.1' has no mark: one click "S", a second "N"; only the mark column toggles.
    EXPECT_EQ(flag(Contabil, 1), Qt::Unchecked);
    clicar(Contabil, 1);
    EXPECT_EQ(flag(Contabil, 1), Qt::Checked);
    // Column 2 is not the mark, so this click must leave the "S" from the click before it.
    emit w.grade(Contabil)->clicked(w.grade(Contabil)->model()->index(1, 2));
    EXPECT_EQ(flag(Contabil, 1), Qt::Checked);
    clicar(Contabil, 1);
    EXPECT_EQ(flag(Contabil, 1), Qt::Unchecked);
    EXPECT_EQ(w.dados(Contabil).texto(1, QStringLiteral("ENVIADO_TCE")), QStringLiteral("N"));
    // Only the court sequence of a supplier account can be typed into.
    w.cancelar(Contabil);
    // The edit on Contabil was reverted just above, since a pending one would raise the question
    // on the first page change. Fornecedores is absent from the list because its column 1 accepts
    // typing.
    for (int p : {Contabil, Receitas, Projetos, Despesa, Contas}) {
        mostrar(p);
        ASSERT_EQ(w.abas()->currentIndex(), p);
        ASSERT_GT(linhas(p), 0);
        const QAbstractItemModel* m = w.grade(p)->model();
        for (int c = 0; c < m->columnCount(); ++c)
            EXPECT_FALSE(m->flags(m->index(0, c)) & Qt::ItemIsEditable) << p << ":" << c;
    }
}

// Every page: a save reaches the database and says so; a save holding a refused row writes
// nothing, names the row and keeps the changes; reverting drops them.
TEST_F(JanelaEnvio, CadaPaginaGravaTudoOuNadaENomeiaARecusada) {
    // 'primeira' is a condition that finds the row on the page's first line, and 'nome' is the
    // wording by which the error must name the refused row. A supplier account needs four values
    // there, as its code alone doesn't tell its accounts apart.
    const struct {
        Pagina pagina;
        std::string tabela, primeira, recusada;
        const char* nome;
    } casos[] = {
        {Contabil, "CONPLA_TCE", "BALCO = '1.1.1.1'", "BALCO = '2.1.1.1'", "Balco 2.1.1.1"},
        {Receitas, "RECTAB", "CODRE = '1.1.1'", "CODRE = '1.7.1'", "Receita 1.7.1"},
        {Projetos, "TABPROJATIV", "PROJATIV = '1001'", "PROJATIV = '2001'",
         "Projeto Atividade 2001"},
        {Despesa, "TABCATEC_SUB", "CATECSUB = '3.1.90.11.00'", "CATECSUB = '3.1.91.13.00'",
         "Categoria Econômica 3.1.91.13.00"},
        {Fornecedores, "DESFOR_BANCO", "CODIF = 101", "CODIF = 102",
         "Cód. Fornec. 102, Banco 237, Agência 3321, Conta 998877-0"},
        {Contas, "DESCON", "CONTA = 1", "CONTA = 7", "Conta Red. 7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        mostrar(c.pagina);
        mensagens.vistas.clear();
        const int ultima = linhas(c.pagina) - 1;
        const std::string antes = marca(c.tabela, c.primeira);
        // The first line is one the database accepts and the last is the one it refuses. As rows
        // are saved in order, the accepted update has already run when the refusal comes, so an
        // unchanged first mark proves the rollback and not merely an early stop.
        clicar(c.pagina, 0);
        clicar(c.pagina, ultima);
        EXPECT_FALSE(w.confirmar(c.pagina));
        EXPECT_EQ(marca(c.tabela, c.primeira), antes); // rolled back whole
        ASSERT_FALSE(mensagens.vistas.empty());
        EXPECT_EQ(mensagens.vistas[0].tipo, MessageKind::Error);
        EXPECT_TRUE(mensagens.vistas[0].texto.contains(QString::fromUtf8(c.nome)))
            << mensagens.vistas[0].texto.toStdString();
        EXPECT_TRUE(mensagens.vistas[0].texto.startsWith(QStringLiteral("Nenhuma alteração")));
        EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
        EXPECT_TRUE(w.dados(c.pagina).temAlteracoes()); // kept for another attempt

        w.botaoCancelar(c.pagina)->click();
        EXPECT_FALSE(w.dados(c.pagina).temAlteracoes());
        // Forgets the error so that the size check below counts the messages of the second save
        // alone.
        mensagens.vistas.clear();
        clicar(c.pagina, 0);
        EXPECT_TRUE(w.confirmar(c.pagina));
        EXPECT_NE(marca(c.tabela, c.primeira), antes);
        EXPECT_EQ(marca(c.tabela, c.primeira), antes == "S" ? "N" : "S");
        ASSERT_EQ(mensagens.vistas.size(), 1u);
        EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("Alteração Salva Com Sucesso!"));
        EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(mensagens.vistas[0].tipo, MessageKind::Information);
        EXPECT_FALSE(w.dados(c.pagina).temAlteracoes());
    }
    // Nothing changed: still a commit and the success message.
    mensagens.vistas.clear();
    EXPECT_TRUE(w.confirmar(Contas));
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
}

// A row another user changed after it was read is refused, not overwritten.
TEST_F(JanelaEnvio, UmaLinhaAlteradaPorOutroUsuarioERecusada) {
    clicar(Contabil, 0); // '1.1.1.1' "S" -> "N"
    // The outside change is to TITCO, not to the mark, so the refusal shows that a save compares
    // more of the row than the column it writes.
    banco().execute("UPDATE CONPLA_TCE SET TITCO = 'CAIXA GERAL' WHERE BALCO = '1.1.1.1'");
    EXPECT_FALSE(w.confirmar(Contabil));
    EXPECT_EQ(marca("CONPLA_TCE", "BALCO = '1.1.1.1'"), "S");
    ASSERT_FALSE(mensagens.vistas.empty());
    EXPECT_TRUE(mensagens.vistas[0].texto.contains(QStringLiteral("Balco 1.1.1.1")));
}

TEST_F(JanelaEnvio, ASequenciaDoTribunalDaContaDoFornecedorEGravada) {
    mostrar(Fornecedores);
    QAbstractItemModel* m = w.grade(Fornecedores)->model();
    ASSERT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("1'; DROP TABLE DESFOR"), Qt::EditRole));
    ASSERT_TRUE(m->setData(m->index(0, 1), QStringLiteral("42"), Qt::EditRole));
    EXPECT_TRUE(w.confirmar(Fornecedores));
    auto q = banco().query("SELECT SEQ_ORDCRO, ENVIADO_TCE FROM DESFOR_BANCO WHERE CODIF = 101");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 42);
    EXPECT_EQ(q.text(1), "S"); // the mark left as it was
}

// A title click orders the supplier accounts; a click on a mark still changes its own row.
TEST_F(JanelaEnvio, NaPaginaOrdenadaOCliqueAlteraALinhaVista) {
    mostrar(Fornecedores);
    w.grade(Fornecedores)->sortByColumn(5, Qt::DescendingOrder); // "Cód. Fornec."
    EXPECT_EQ(celula(Fornecedores, 0, 5), QStringLiteral("102"));
    // Still shaded line by line as shown; the first two columns unshaded.
    const QAbstractItemModel* m = w.grade(Fornecedores)->model();
    for (int l = 0; l < 2; ++l) {
        EXPECT_FALSE(m->data(m->index(l, 1), Qt::BackgroundRole).isValid());
        EXPECT_EQ(m->data(m->index(l, 2), Qt::BackgroundRole).value<QColor>(),
                  l == 0 ? QColor(218, 218, 197) : QColor(249, 249, 247));
    }
    clicar(Fornecedores, 0);
    EXPECT_EQ(flag(Fornecedores, 0), Qt::Checked);
    EXPECT_EQ(flag(Fornecedores, 1), Qt::Checked);
    // The data keeps its own order whatever the grid shows, so its rows are recognised by CODIF
    // and not by position.
    const auto& d = w.dados(Fornecedores);
    for (int l = 0; l < d.totalLinhas(); ++l)
        EXPECT_EQ(d.enviado(l), d.texto(l, QStringLiteral("CODIF")) == QLatin1String("102") ||
                                    d.texto(l, QStringLiteral("CODIF")) == QLatin1String("101"));
}

TEST_F(JanelaEnvio, FiltrosComTextoHostilNaoQuebramNemCoringam) {
    const struct {
        Pagina pagina;
        int campo;
        const char* texto;
        std::vector<const char*> mostrados; // first visible column after the mark
        int coluna;
    } casos[] = {
        {Contabil, 0, "D'ÁGUA", {"2.1.1.1"}, 1},
        {Contabil, 0, "'", {"2.1.1.1"}, 1},
        {Contabil, 0, "%", {"1.1.2.1"}, 1},
        {Contabil, 0, "' OR ''='", {}, 1},
        {Contabil, 1, "1.1", {"1.1.1.1", "1.1.2.1"}, 1},
        {Contabil, 1, "1_1", {}, 1},
        {Contabil, 1, "%", {}, 1},
        {Fornecedores, 1, "101", {"101"}, 5},
        {Fornecedores, 1, "101 OR 1=1", {}, 5},
        {Fornecedores, 0, "BETO", {"102"}, 5},
        {Contas, 1, "7", {"7"}, 4},
        {Contas, 1, "7' OR '1'='1", {}, 4},
        {Contas, 0, "6", {"1", "5"}, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        mostrar(c.pagina);
        // Setting the text is enough to filter; the rows are read straight after it, with no
        // button pressed and no event loop run.
        w.filtro(c.pagina, c.campo)->setText(QString::fromUtf8(c.texto));
        std::vector<QString> vistos;
        for (int l = 0; l < linhas(c.pagina); ++l)
            vistos.push_back(celula(c.pagina, l, c.coluna));
        std::vector<QString> esperados;
        for (const char* e : c.mostrados)
            esperados.push_back(QString::fromUtf8(e));
        EXPECT_EQ(vistos, esperados);
        // The two filters of a page apply together, so one left filled would narrow the next case.
        w.filtro(c.pagina, c.campo)->clear();
    }
    // Both fields of a page together.
    w.filtro(Contabil, 0)->setText(QStringLiteral("CAIXA"));
    w.filtro(Contabil, 1)->setText(QStringLiteral("1.1"));
    EXPECT_EQ(linhas(Contabil), 1);
    w.filtro(Contabil, 1)->setText(QStringLiteral("2"));
    EXPECT_EQ(linhas(Contabil), 0);
}

TEST_F(JanelaEnvio, ACategoriaMascaradaFiltraPelosNiveisDigitados) {
    mostrar(Despesa);
    QLineEdit* categoria = w.filtro(Despesa, 1);
    EXPECT_EQ(categoria->inputMask(), QStringLiteral("9.9.99.99.99"));
    // With nothing typed the field still displays its dots and blanks, so the filter has to
    // recognise this text as empty; otherwise the page would open with no rows.
    EXPECT_EQ(categoria->displayText(), QStringLiteral(" . .  .  .  "));
    EXPECT_EQ(linhas(Despesa), 3); // the empty mask filters nothing

    // Levels are compared one by one and the last one typed may be incomplete: "3.1.9" has one
    // digit of the third level and finds both 90 and 91, while "3.1.91" finds 91 alone. In "3.
    // .90" the second level is blank, so 1 and 3 both pass.
    const struct {
        const char* digitado;
        std::vector<const char*> mostrados;
    } casos[] = {
        {"3.1", {"3.1.90.11.00", "3.1.91.13.00"}},
        {"3.1.9", {"3.1.90.11.00", "3.1.91.13.00"}},
        {"3.1.91", {"3.1.91.13.00"}},
        {"3. .90", {"3.1.90.11.00", "3.3.90.30.00"}}, // an untyped level holds anything
        {"4", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        categoria->clear();
        categoria->setText(QString::fromLatin1(c.digitado));
        std::vector<QString> vistos, esperados;
        for (int l = 0; l < linhas(Despesa); ++l)
            vistos.push_back(celula(Despesa, l, 1));
        for (const char* e : c.mostrados)
            esperados.push_back(QString::fromLatin1(e));
        EXPECT_EQ(vistos, esperados) << categoria->displayText().toStdString();
    }
    categoria->clear();
    EXPECT_EQ(linhas(Despesa), 3);
}

TEST_F(JanelaEnvio, MarcarTodosMudaSoAsLinhasMostradasDepoisDaPergunta) {
    w.filtro(Contabil, 1)->setText(QStringLiteral("1.1"));
    ASSERT_EQ(linhas(Contabil), 2);
    // A reference to the page's full data, so marcas() sees the current marks of all four rows,
    // including the two that the filter hides.
    const auto& d = w.dados(Contabil);
    auto marcas = [&d] {
        std::vector<QString> m;
        for (int l = 0; l < d.totalLinhas(); ++l)
            m.push_back(d.texto(l, QStringLiteral("ENVIADO_TCE")));
        return m;
    };
    const auto lidas = marcas();

    // No: the rows stay, the box keeps its new state.
    mensagens.respostas = {false};
    // The box starts checked, so this click unchecks it. The answer is no, yet the box stays
    // unchecked, which is why the next click means "check" and writes "S".
    w.marcarTodos(Contabil)->click();
    EXPECT_FALSE(w.marcarTodos(Contabil)->isChecked());
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0],
              QStringLiteral("Você está prestes a modificar a condição de envio dos registros "
                             "para o SIM AM\rDeseja realmente executar o procedimento?"));
    EXPECT_EQ(marcas(), lidas);

    // Yes with the box now checked: the two shown get "S", the others keep theirs.
    mensagens.respostas = {true};
    w.marcarTodos(Contabil)->click();
    EXPECT_TRUE(w.marcarTodos(Contabil)->isChecked());
    auto esperadas = lidas;
    esperadas[0] = esperadas[1] = QStringLiteral("S");
    EXPECT_EQ(marcas(), esperadas);
    // And unchecked: "N" on the shown rows only.
    mensagens.respostas = {true};
    w.marcarTodos(Contabil)->click();
    esperadas[0] = esperadas[1] = QStringLiteral("N");
    EXPECT_EQ(marcas(), esperadas);
    EXPECT_EQ(marcas()[3], lidas[3]); // '2.1.1.1' was filtered out
    EXPECT_TRUE(w.confirmar(Contabil));
    EXPECT_EQ(marca("CONPLA_TCE", "BALCO = '1.1.2.1'"), "N");
    EXPECT_EQ(marca("CONPLA_TCE", "BALCO = '2.1.1.1'"), "<null>");

    // A page showing no row asks nothing.
    mensagens.perguntas.clear();
    w.filtro(Contabil, 1)->setText(QStringLiteral("9"));
    w.marcarTodos(Contabil)->click();
    EXPECT_TRUE(mensagens.perguntas.empty());
}

TEST_F(JanelaEnvio, MudarDePaginaComAlteracoesPerguntaAntes) {
    clicar(Contabil, 1);
    ASSERT_TRUE(w.dados(Contabil).temAlteracoes());

    // No: the page and its edit stay.
    mensagens.respostas = {false};
    mostrar(Receitas);
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_TRUE(mensagens.perguntas[0].contains(QStringLiteral("Plano Contábil")));
    // The tab has to be back on the page that holds the edit, not merely have its data kept.
    EXPECT_EQ(w.abas()->currentIndex(), Contabil);
    EXPECT_TRUE(w.dados(Contabil).temAlteracoes());
    EXPECT_EQ(flag(Contabil, 1), Qt::Checked);

    // Yes: the edit is dropped, the other page shown; nothing reached the database.
    mensagens.respostas = {true};
    mostrar(Receitas);
    EXPECT_EQ(mensagens.perguntas.size(), 2u);
    EXPECT_EQ(w.abas()->currentIndex(), Receitas);
    EXPECT_FALSE(w.dados(Contabil).temAlteracoes());
    EXPECT_EQ(marca("CONPLA_TCE", "BALCO = '1.1.2.1'"), "<null>");
    // Receitas has no edits, so going back asks nothing; the count of 2 at the end covers this
    // change and the one to Projetos.
    mostrar(Contabil);
    EXPECT_EQ(flag(Contabil, 1), Qt::Unchecked);

    // Without changes, no question.
    mostrar(Projetos);
    EXPECT_EQ(mensagens.perguntas.size(), 2u);
}

TEST_F(JanelaEnvio, OBotaoDadosEnviadosAbreAJanelaInterna) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    seq::ui::registrarJanelasSequencia(principal, sessao.dm());
    std::vector<QString> legendas;
    QToolButton* botao = nullptr;
    // findChildren returns siblings in the order they were added to their parent, so the positions
    // in 'legendas' can stand for the order of the buttons in their group. The captions are
    // compared whole, with their trailing spaces.
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>()) {
        legendas.push_back(kavro::ui::legendaDe(*b));
        if (legendas.back() == QStringLiteral("Dados Enviados")) botao = b;
    }
    ASSERT_TRUE(botao);
    EXPECT_EQ(
        principal.barraSimAm()->itemText(principal.barraSimAm()->indexOf(botao->parentWidget())),
        QStringLiteral("Configurações"));
    // After the month locks, before the sequence manager.
    const auto trava =
        std::find(legendas.begin(), legendas.end(), QStringLiteral("Trava Atu. Seq.  "));
    const auto envio =
        std::find(legendas.begin(), legendas.end(), QStringLiteral("Dados Enviados"));
    const auto gerenciar =
        std::find(legendas.begin(), legendas.end(), QStringLiteral("Gerenciar Sequ. "));
    EXPECT_LT(trava, envio);
    EXPECT_LT(envio, gerenciar);

    // isVisible() on the inner window is true only if its ancestors are shown as well, so the main
    // window is shown before the click.
    principal.show();
    botao->click();
    auto* janela = qobject_cast<TFrmEnvio*>(principal.janelaInterna());
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    // Closes from the Projetos page although the window opened on the first, so the button works
    // from a page that is not current.
    janela->botaoFechar(Projetos)->click();
    // Objects given to deleteLater() are destroyed when their DeferredDelete event is delivered.
    // No event loop runs here, so the events are sent by hand before the main window is asked for
    // its inner window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal.janelaInterna(), nullptr);
}

} // namespace
