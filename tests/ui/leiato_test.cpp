/*
 * Drives the three windows for laws and acts against a seeded test database or a temporary folder,
 * and compares what they store with what was typed. The acts window builds its register from
 * several source tables plus the daily-allowance file, so its fixture must seed both before a
 * window is made. The daily-allowance window works on an XML file alone, and the
 * miscellaneous-documents window on one table with a linked text row. Recorded messages and
 * scripted answers stand in for the dialogs, so an answer has to be set before the call that asks.
 * Results are read back from the tables or the file, or through a second window, to show that a
 * refused save left the stored data as it was.
 */
#include "modules/cadastros/leiato_diarias.h"
#include "modules/cadastros/ui/frmleiato.h"
#include "modules/cadastros/ui/frmleidiarias.h"
#include "modules/cadastros/ui/frmleisdiversas.h"
#include "modules/cadastros/ui/janelasleis.h"
#include "modules/cadastros/ui/modeloleiato.h"
#include "modules/cadastros/ui/modeloleidiarias.h"
#include "modules/cadastros/ui/modelopublicacoes.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/data.h"
#include "tests/ui/sessaoteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::cadastros;
using namespace kavro::cadastros::ui;
using kavro::test::data;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

std::vector<std::string> linhas(db::Connection& c, const char* sql) {
    // One string per row, in query order, so a whole result compares with a literal list. Queries
    // that can return several rows need an ORDER BY to compare reliably.
    std::vector<std::string> r;
    auto q = c.query(sql);
    while (q.next()) {
        std::string linha;
        // The bar goes before each column except the first: code 1 and table PARAMORC give
        // "1|PARAMORC". An empty column still keeps its bar, which is why an unsent act 3 reads
        // "3|".
        for (int i = 0; i < q.columnCount(); ++i)
            linha += (i ? "|" : "") + q.text(i);
        r.push_back(linha);
    }
    return r;
}

// A suite database with three sources of acts and one official body (code 5); the
// publication table refuses dates before 2000, so that a save can be refused.
void fontesDeAtos(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
    // This law becomes act 1 after the refresh, and its DTPUBLICACAO is what gives that act a
    // publication row from the start.
    c.execute("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO) VALUES (1500, ?, ?)",
              {data(2023, 12, 10), data(2023, 12, 12)});
    // Becomes act 3, listed under "006 - Portaria". It is the one act that falls outside the "Lei
    // Ordinária" filter used below.
    c.execute("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA) VALUES (3, '12', 'E', ?)",
              {data(2024, 1, 5)});
    // Becomes act 2. TIPO_ANEXO 1 places it under "Lei Ordinária", together with the budget law
    // and the daily-allowance law.
    c.execute("INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOINI, ANOFIM, MODULO,"
              " TIPO_ANEXO) VALUES (1, '33', ?, '2024', '0000', '7', 1)",
              {data(2024, 1, 20)});
    // The official body has no name of its own here: body 5 points through CODIF 40 to this row,
    // and the grid shows the name found there.
    c.execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (40, 'DIARIO OFICIAL')");
    c.execute("INSERT INTO PR_ORGAOOFICIAL (CODIGO, IDPESSOA, CODIF) VALUES (5, 9001, 40)");
    // NULL dates pass the check, so rows without a date are still accepted. A typed 01/01/1999 is
    // a valid date that the database alone refuses, which lets a test fail in the middle of a
    // save.
    c.execute("ALTER TABLE PR_PUBLICACAO_ORGAO_OFICIAL ADD CONSTRAINT CK_PUBL_DATA"
              " CHECK (DT_PUBL IS NULL OR DT_PUBL >= DATE '2000-01-01')");
}

struct JanelaLeiAto : ::testing::Test {
    // Declared before the session, so it is constructed first and destroyed last, and covers
    // messages shown while the session is set up or torn down.
    MensagensGravadas mensagens;
    SessaoTeste sessao{fontesDeAtos};
    db::Connection& banco() { return *sessao.dm().Conexao(); }

    // Runs after the session member exists, because the data folder comes from its configuration,
    // and before the test body opens a window, whose first refresh reads this file and makes act 4
    // of it.
    void SetUp() override {
        // One daily-allowance law in the data folder: the refresh reads it too.
        LeiDiaria d;
        d.Lei = "77";
        d.AnoLei = "2023";
        d.Data = data(2023, 5, 5);
        d.DataPubLei = data(2023, 5, 6);
        d.TipoLei = QStringLiteral("1 - Autorização de Diária");
        d.TipoDocumento = QStringLiteral("1 - Lei Ordinária");
        // Creates the folder with its parents and also succeeds when it already exists; the file
        // cannot be written into a missing folder.
        QDir().mkpath(sessao.dm().config().dataFolder());
        gravarLeiDiarias(caminhoLeiDiarias(sessao.dm().config().dataFolder()), {d});
    }

    // The row of the grid whose act has that code.
    static int linhaDoAto(TFrmLeiAto& w, int codigo) {
        // Row numbers change with the filter and with deletions while codes stay, so tests look
        // acts up by code. The result is -1 when the act is not in the grid, and a deletion test
        // relies on that.
        for (int i = 0; i < w.modelo().rowCount(); ++i)
            if (w.modelo().ato(i).CODIGO == codigo) return i;
        return -1;
    }
    static void selecionar(TFrmLeiAto& w, int codigo) { w.selecionarAto(codigo); }
};

TEST_F(JanelaLeiAto, AbrirComRegistroVazioAtualizaEPreencheOsFiltros) {
    TFrmLeiAto w(sessao.dm());
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CADASTRO DE LEIS E ATOS"));
    // Nothing was inserted into PR_LEIATO by the fixture, so these four rows come from opening the
    // window. The codes 1 to 4 fixed here are the ones the other tests use to pick an act.
    EXPECT_EQ(linhas(banco(), "SELECT CODIGO, TB FROM PR_LEIATO ORDER BY CODIGO"),
              (std::vector<std::string>{"1|PARAMORC", "2|CAD_LEISDIVERSAS", "3|COMISSAO",
                                        "4|KAVRO_DIARIAS"}));
    EXPECT_EQ(w.modelo().rowCount(), 4);
    EXPECT_EQ(w.modelo().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Enviado?"));
    EXPECT_EQ(w.modelo().headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Excluir SIMAM"));
    // Entry 0 is the "no filter" choice, so real types and scopes start at index 1.
    EXPECT_EQ(w.tipo()->itemText(0), QStringLiteral("Todos"));
    EXPECT_EQ(w.tipo()->itemText(1), QStringLiteral("001 - Lei Ordinária"));
    EXPECT_EQ(w.escopo()->itemText(1), QStringLiteral("03 - LOA"));
    // The source filter carries a key as item data, "T" for everything or a table name, so the
    // test can find an entry without depending on its caption.
    EXPECT_EQ(w.cadastro()->itemData(0).toString(), QStringLiteral("T"));

    // Search by type, then by source; "Todos" shows everything again.
    w.tipo()->setCurrentText(QStringLiteral("006 - Portaria"));
    w.pesquisar();
    ASSERT_EQ(w.modelo().rowCount(), 1);
    EXPECT_EQ(w.modelo().ato(0).TB, "COMISSAO");
    w.tipo()->setCurrentIndex(0);
    w.cadastro()->setCurrentIndex(w.cadastro()->findData(QStringLiteral("KAVRO_DIARIAS")));
    w.pesquisar();
    ASSERT_EQ(w.modelo().rowCount(), 1);
    EXPECT_EQ(w.modelo().ato(0).KOLV_LEIATO, "77");

    // A second refresh keeps the codes.
    ASSERT_TRUE(w.atualizarDados());
    // Counted in the table and not in the grid, which is still filtered by source. Four again
    // means that the second refresh did not add the acts twice.
    EXPECT_EQ(linhas(banco(), "SELECT COUNT(*) FROM PR_LEIATO"), std::vector<std::string>{"4"});
}

TEST_F(JanelaLeiAto, MarcasEPublicacaoSaoGravadasJuntasNoConfirmar) {
    TFrmLeiAto w(sessao.dm());
    w.show();
    const int loa = linhaDoAto(w, 1);
    // alternar reports whether the mark changed, so a read-only column answers false. The changes
    // stay in the model until confirmar.
    EXPECT_TRUE(w.modelo().alternar(loa, ModeloLeiAto::ExcluirSimam)); // "N" -> "S"
    EXPECT_TRUE(w.modelo().alternar(loa, ModeloLeiAto::Enviado));      // empty -> "S"
    EXPECT_FALSE(w.modelo().alternar(loa, ModeloLeiAto::Codigo));      // read-only

    // The LOA's publication from the refresh is there; a new one goes to act 3.
    selecionar(w, 1);
    ASSERT_EQ(w.publicacoes().rowCount(), 1);
    selecionar(w, 3);
    // Rows count from 0, so the count before the insertion is the index of the new row: with 1 row
    // present, the new one is row 1.
    const int nova = w.publicacoes().rowCount();
    w.incluirPublicacao();
    auto& pub = w.publicacoes();
    // Body 99 is not registered, so setData itself refuses the value and shows the message, before
    // any save is tried.
    EXPECT_FALSE(pub.setData(pub.index(nova, ModeloPublicacoes::CodOrgao), 99, Qt::EditRole));
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral(
        "Órgão Oficial não existe!\rInforme no KAVRO >> Módulo Cadastros >> Órgão Oficial")));
    ASSERT_TRUE(pub.setData(pub.index(nova, ModeloPublicacoes::CodOrgao), 5, Qt::EditRole));
    EXPECT_EQ(pub.data(pub.index(nova, ModeloPublicacoes::Nome), Qt::DisplayRole).toString(),
              QStringLiteral("DIARIO OFICIAL"));

    // Without a date the save is refused before the database sees anything.
    EXPECT_FALSE(w.confirmar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Informe a Data de Publicação!\rO Cadastro fica "
                                                 "em KAVRO >> Módulo Cadastros >> Órgão Oficial")));
    // The mark on act 1 was valid, yet it is still "N" in the table: an incomplete publication of
    // act 3 holds back the whole save, not just its own row.
    EXPECT_EQ(linhas(banco(), "SELECT EXCLUIDO_SIMAM FROM PR_LEIATO WHERE CODIGO = 1"),
              std::vector<std::string>{"N"});

    // Moving to another act and back keeps the typed row.
    selecionar(w, 1);
    selecionar(w, 3);
    ASSERT_EQ(pub.rowCount(), nova + 1);
    // The date is typed as day/month/year text and converted by the model.
    ASSERT_TRUE(pub.setData(pub.index(nova, ModeloPublicacoes::DataPublicacao), "02/02/2024",
                            Qt::EditRole));
    ASSERT_TRUE(w.confirmar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Salvo com sucesso!")));
    EXPECT_EQ(linhas(banco(), "SELECT ENVIADO_TCE, EXCLUIDO_SIMAM FROM PR_LEIATO WHERE CODIGO = 1"),
              std::vector<std::string>{"S|S"});
    // The filter on COD_ORGAO leaves out publication rows of this act that have no body. The 9001
    // was not typed: it is the IDPESSOA of body 5, filled in from the chosen code.
    EXPECT_EQ(linhas(banco(), "SELECT CODIGO, DB, IDPESSOA, DT_PUBL, COD_ORGAO FROM"
                              " PR_PUBLICACAO_ORGAO_OFICIAL WHERE COD_LEIATO = 3"
                              " AND COD_ORGAO IS NOT NULL"),
              std::vector<std::string>{"0|" + std::to_string(sessao.dm().CadCli().GetDB()) +
                                       "|9001|02/02/2024|5"});
    EXPECT_FALSE(w.modelo().temAlteracoes());
    EXPECT_FALSE(w.publicacoes().temAlteracoes());
}

// Here the typing passes the window's own checks and the database refuses it, so the test covers
// the rollback and not the validation.
TEST_F(JanelaLeiAto, GravacaoRecusadaPeloBancoDesfazEMantemADigitacao) {
    TFrmLeiAto w(sessao.dm());
    w.show();
    w.modelo().alternar(linhaDoAto(w, 2), ModeloLeiAto::Enviado);
    selecionar(w, 2);
    const int nova = w.publicacoes().rowCount();
    w.incluirPublicacao();
    auto& pub = w.publicacoes();
    pub.setData(pub.index(nova, ModeloPublicacoes::CodOrgao), 5, Qt::EditRole);
    pub.setData(pub.index(nova, ModeloPublicacoes::DataPublicacao), "01/01/1999", Qt::EditRole);
    // Taken before the save and compared whole afterwards. Sorting by the sixth column keeps the
    // order steady, so a difference means changed data.
    const auto antes = linhas(banco(), "SELECT * FROM PR_PUBLICACAO_ORGAO_OFICIAL ORDER BY 6");

    EXPECT_FALSE(w.confirmar());
    ASSERT_GE(mensagens.vistas.size(), 2u);
    // The detailed message comes first and the general one second. The positions hold because
    // nothing earlier in this test shows a message; a new message on opening would shift them.
    EXPECT_TRUE(mensagens.vistas[0].texto.startsWith(QStringLiteral("Ocorreram Problemas...")));
    EXPECT_TRUE(mensagens.vistas[0].texto.contains(QStringLiteral("CK_PUBL_DATA")));
    EXPECT_EQ(mensagens.vistas[1].texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Salvo com sucesso!")));
    // The mark on act 2 belongs to the same save as the refused publication, so it must be undone
    // with it. An empty text is the value from before.
    EXPECT_EQ(linhas(banco(), "SELECT ENVIADO_TCE FROM PR_LEIATO WHERE CODIGO = 2"),
              std::vector<std::string>{""});
    EXPECT_EQ(linhas(banco(), "SELECT * FROM PR_PUBLICACAO_ORGAO_OFICIAL ORDER BY 6"), antes);
    // Both models still count as changed, so the user can correct the date and confirm again
    // without retyping.
    EXPECT_TRUE(w.modelo().temAlteracoes());
    EXPECT_TRUE(w.publicacoes().temAlteracoes());

    // "Cancelar" gives the typing up.
    w.cancelar();
    EXPECT_FALSE(w.modelo().temAlteracoes());
    // The added row is gone, so the count equals the index that row had.
    EXPECT_EQ(w.publicacoes().rowCount(), nova);
}

TEST_F(JanelaLeiAto, MarcarTodosPerguntaEAlcancaSoAsLinhasMostradas) {
    TFrmLeiAto w(sessao.dm());
    w.show();
    w.tipo()->setCurrentText(QStringLiteral("001 - Lei Ordinária"));
    w.pesquisar();
    const int mostradas = w.modelo().rowCount();
    ASSERT_EQ(mostradas, 3); // the LOA, the miscellaneous law and the daily-allowance law

    mensagens.respostas = {false};
    // setChecked does not emit clicked, so the test puts the box in its new state and then calls
    // the handler itself, in the order a user's click would give.
    w.marcarTodos()->setChecked(true);
    w.marcarDesmarcarTodos(true);
    EXPECT_EQ(mensagens.perguntas.back(),
              QStringLiteral("Você está prestes a modificar a condição de envio dos registros "
                             "para o SIM AM\rDeseja realmente executar o procedimento?"));
    // After a "No" the box must go back, or it would claim that all acts are marked while none was
    // changed.
    EXPECT_FALSE(w.marcarTodos()->isChecked());
    EXPECT_FALSE(w.modelo().temAlteracoes());

    mensagens.respostas = {true};
    w.marcarTodos()->setChecked(true);
    w.marcarDesmarcarTodos(true);
    ASSERT_TRUE(w.confirmar());
    // Act 3 is a Portaria and was filtered out, so it stays unmarked ("3|") although the question
    // speaks of the records in general.
    EXPECT_EQ(linhas(banco(), "SELECT CODIGO, ENVIADO_TCE FROM PR_LEIATO ORDER BY CODIGO"),
              (std::vector<std::string>{"1|S", "2|S", "3|", "4|S"}));
}

TEST_F(JanelaLeiAto, ExcluirPerguntaELevaAsPublicacoes) {
    TFrmLeiAto w(sessao.dm());
    w.show();
    selecionar(w, 1);
    mensagens.respostas = {false};
    EXPECT_FALSE(w.excluir());
    EXPECT_EQ(mensagens.perguntas.back(),
              QStringLiteral("Confirma a Exclusão do Registro Selecionado e suas publicações?"));
    mensagens.respostas = {true};
    ASSERT_TRUE(w.excluir());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Registro Excluído com Sucesso")));
    EXPECT_EQ(linhas(banco(), "SELECT COUNT(*) FROM PR_LEIATO WHERE CODIGO = 1"),
              std::vector<std::string>{"0"});
    // The publications are linked by COD_LEIATO; leaving them behind would give orphan rows for a
    // code that no longer exists.
    EXPECT_EQ(linhas(banco(), "SELECT COUNT(*) FROM PR_PUBLICACAO_ORGAO_OFICIAL WHERE"
                              " COD_LEIATO = 1"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(linhaDoAto(w, 1), -1);
}

TEST_F(JanelaLeiAto, BotoesNoGrupoModuloCadastros) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    registrarJanelasLeis(principal, sessao.dm());
    QStringList legendas;
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        legendas << kavro::ui::legendaDe(*b);
    // The captions include their trailing padding, and contains compares exactly, so the spaces
    // here must match those given at registration.
    for (const char* l :
         {"Leis e Atos             ", "Lei Diária                ", "Leis Diversas        "})
        EXPECT_TRUE(legendas.contains(QString::fromUtf8(l))) << l;
    bool grupo = false;
    for (int i = 0; i < principal.barraSimAm()->count(); ++i)
        grupo |= principal.barraSimAm()->itemText(i) == QStringLiteral("Módulo Cadastros");
    EXPECT_TRUE(grupo);
}

// ------------------------------------------------------------------ daily-allowance laws

struct JanelaLeiDiarias : ::testing::Test {
    MensagensGravadas mensagens;
    // A folder for each test, since the fixture is built anew each time; no file carries over from
    // one test to the next.
    kavro::test::TempDir pasta;
    QString dir() const { return QString::fromStdString(pasta.path().string()); }
};

TEST_F(JanelaLeiDiarias, CriaOArquivoRecusaConcessaoPorLeiSalvaERecarrega) {
    {
        // The inner block destroys the first window before the second opens, so the values checked
        // at the end can have come from the file alone.
        TFrmLeiDiarias w(dir());
        w.show();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cadastro de Lei de Diárias"));
        // Opening the window in an empty folder already creates the file, before anything is
        // saved.
        EXPECT_TRUE(QFile::exists(w.arquivo()));
        EXPECT_EQ(w.arquivo(), QDir(dir()).filePath(QStringLiteral("LeiDiarias2013.xml")));
        auto& m = w.modelo();
        const int r = w.incluir();
        // Passes on the result of setData, so each line below shows whether the model took the
        // value or refused it.
        auto set = [&](int col, const QString& v) {
            return m.setData(m.index(r, col), v, Qt::EditRole);
        };
        EXPECT_TRUE(set(ModeloLeiDiarias::Lei, "120"));
        EXPECT_TRUE(set(ModeloLeiDiarias::AnoLei, "2023"));
        EXPECT_TRUE(set(ModeloLeiDiarias::Data, "10/03/2023"));
        EXPECT_FALSE(set(ModeloLeiDiarias::DataPubLei, "31/02/2023")); // no such day
        EXPECT_TRUE(set(ModeloLeiDiarias::DataPubLei, "12/03/2023"));
        EXPECT_FALSE(set(ModeloLeiDiarias::TipoLei, "3 - Outra"));
        // Type 2 and document 1 are each valid alone, so the model accepts both. The pair is
        // forbidden, and that is checked in salvar, when the row is complete.
        EXPECT_TRUE(set(ModeloLeiDiarias::TipoLei, QStringLiteral("2 - Concessão de Diária")));
        EXPECT_TRUE(set(ModeloLeiDiarias::TipoDocumento, QStringLiteral("1 - Lei Ordinária")));

        EXPECT_FALSE(w.salvar());
        ASSERT_FALSE(mensagens.vistas.empty());
        EXPECT_EQ(mensagens.vistas.back().texto,
                  QStringLiteral("O ato de concessão de Diária não pode existir com o Tipo de "
                                 "Documento igual a 1"));
        EXPECT_EQ(mensagens.vistas.back().titulo, QStringLiteral("Erro de Digitação"));
        // The file exists but holds no laws: the refused save wrote nothing.
        EXPECT_TRUE(lerLeiDiarias(w.arquivo()).empty());

        EXPECT_TRUE(set(ModeloLeiDiarias::TipoDocumento, QStringLiteral("3 - Decreto")));
        ASSERT_TRUE(w.salvar());
        EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Dados Salvos com Sucesso")));
        EXPECT_FALSE(m.alterado());
    }
    TFrmLeiDiarias outra(dir());
    outra.show();
    ASSERT_EQ(outra.modelo().rowCount(), 1);
    const LeiDiaria& l = outra.modelo().linhas()[0];
    EXPECT_EQ(l.Lei, QStringLiteral("120"));
    // "10/03/2023" must come back as 10 March; reading the month first would give 3 October.
    EXPECT_EQ(l.Data, data(2023, 3, 10));
    EXPECT_EQ(l.DataPubLei, data(2023, 3, 12));
    EXPECT_EQ(l.TipoDocumento, QStringLiteral("3 - Decreto"));
}

TEST_F(JanelaLeiDiarias, LinhaDeixadaVaziaERecusadaENadaGrava) {
    LeiDiaria d;
    // A law with just its number is enough here, because the save below asks for one filled field
    // and not for a complete row.
    d.Lei = "7";
    gravarLeiDiarias(caminhoLeiDiarias(dir()), {d});
    TFrmLeiDiarias w(dir());
    w.show();
    const int vazia = w.incluir();
    // Moves the selection off the empty row on purpose, so that finding it there after salvar
    // proves that the window moved it back.
    w.grade()->setCurrentIndex(w.modelo().index(0, 0));
    EXPECT_FALSE(w.salvar());
    ASSERT_FALSE(mensagens.vistas.empty());
    EXPECT_EQ(mensagens.vistas.back().titulo, QStringLiteral("Erro de Digitação"));
    EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Dados Salvos com Sucesso")));
    EXPECT_EQ(w.grade()->currentIndex().row(), vazia); // the empty row is shown to the user
    // The filled row was not written again either: one bad row stops the whole save.
    EXPECT_EQ(lerLeiDiarias(w.arquivo()).size(), 1u);

    // One field typed is enough for the row to be kept.
    EXPECT_TRUE(w.modelo().setData(w.modelo().index(vazia, ModeloLeiDiarias::Lei),
                                   QStringLiteral("8"), Qt::EditRole));
    EXPECT_TRUE(w.salvar());
    EXPECT_EQ(lerLeiDiarias(w.arquivo()).size(), 2u);
}

TEST_F(JanelaLeiDiarias, ExcluirCancelarESairPerguntamAntesDePerderDigitacao) {
    LeiDiaria d;
    d.Lei = "5";
    gravarLeiDiarias(caminhoLeiDiarias(dir()), {d});
    TFrmLeiDiarias w(dir());
    w.show();
    ASSERT_EQ(w.modelo().rowCount(), 1);
    w.grade()->setCurrentIndex(w.modelo().index(0, 0));

    // The Delete key on the grid asks first.
    mensagens.respostas = {false};
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack;
    // postEvent would need one on the heap.
    QCoreApplication::sendEvent(w.grade(), &del);
    EXPECT_EQ(mensagens.perguntas.back(), QStringLiteral("Deseja realmente excluir esse registro"));
    EXPECT_EQ(w.modelo().rowCount(), 1);
    mensagens.respostas = {true};
    // The deletion happens in the model and leaves the file alone until salvar, which is what
    // makes the later "Cancelar" able to bring the row back.
    EXPECT_TRUE(w.excluir());
    EXPECT_EQ(w.modelo().rowCount(), 0);

    // Leaving with the deletion pending asks; "No" keeps the window and the typing.
    mensagens.respostas = {false};
    w.sair();
    EXPECT_EQ(mensagens.perguntas.back(),
              QStringLiteral("Deseja realmente cancelar a digitação sem salvar"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.modelo().rowCount(), 0);

    // "Cancelar" with "Yes" reads the file again: the row was never removed from it.
    mensagens.respostas = {true};
    w.cancelar();
    EXPECT_EQ(w.modelo().rowCount(), 1);
    // Compared after sair, since looking at the last question could not tell a new question from
    // the earlier one with the same text.
    const auto perguntas = mensagens.perguntas.size();
    w.sair(); // nothing pending: closes without asking
    EXPECT_EQ(mensagens.perguntas.size(), perguntas);
    EXPECT_FALSE(w.isVisible());
}

// ------------------------------------------------------------------ miscellaneous documents

struct JanelaLeisDiversas : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        // JUSTIFICA is filled because confirmar refuses an empty one, and the tests alter and save
        // this very row.
        c.execute("INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOINI, ANOFIM, MODULO,"
                  " TIPO_ANEXO, JUSTIFICA) VALUES (4, '33', ?, '2024', '0000', '7', 1, 'IPF')",
                  {data(2024, 1, 20)});
        // The text that belongs to document 4; deleting the document must remove it too.
        c.execute("INSERT INTO DOCUMENTOS_RTF (TIPO, CHAVE, NUMERO) VALUES ('4', '9999/99', 4)");
    }};
    db::Connection& banco() { return *sessao.dm().Conexao(); }
};

TEST_F(JanelaLeisDiversas, IncluirExigeOsCamposEGravaComOProximoCodigo) {
    TFrmLeisDiversas w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CADASTRO DE DOCUMENTOS DIVERSOS DO KOLV"));
    EXPECT_EQ(w.numero()->text(), QStringLiteral("33"));
    EXPECT_FALSE(w.numero()->isEnabled()); // browse mode

    w.incluir();
    EXPECT_TRUE(w.editando());
    EXPECT_TRUE(w.escopo()->isEnabled());
    // The required fields are checked one at a time, number, then date, then justification. Each
    // attempt reports the first one missing, so the test fills them in that order.
    EXPECT_FALSE(w.confirmar());
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Campo Número da Lei Obrigatório!"));
    EXPECT_EQ(mensagens.vistas.back().titulo, QStringLiteral("Campo Vazio"));
    w.numero()->setText(QStringLiteral("40/2024"));
    EXPECT_FALSE(w.confirmar());
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Campo Data da Lei Obrigatório!"));
    w.dataLei()->setText(QStringLiteral("05/03/2024"));
    EXPECT_FALSE(w.confirmar());
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Campo Justificativa Obrigatório!"));
    w.justificativa()->setPlainText(QStringLiteral("Comissão de recebimento"));
    w.anoInicial()->setText(QStringLiteral("2024"));
    // The combos are set by caption and saved as codes: this scope is stored as 16 and "Portaria"
    // as 6. findText gives -1 for a missing caption, which would clear the choice.
    w.escopo()->setCurrentIndex(
        w.escopo()->findText(QStringLiteral("Comissão de Recebimento de Bens")));
    w.tipoDocumento()->setCurrentIndex(w.tipoDocumento()->findText(QStringLiteral("Portaria")));
    ASSERT_TRUE(w.confirmar());
    EXPECT_FALSE(w.editando());
    // The new code is 5, one above the existing 4. The final year was left untyped and is stored
    // as "0000".
    EXPECT_EQ(linhas(banco(), "SELECT CODLEI, LEI, DTLEI, ANOINI, ANOFIM, MODULO, TIPO_ANEXO"
                              " FROM CAD_LEISDIVERSAS ORDER BY CODLEI"),
              (std::vector<std::string>{"4|33|20/01/2024|2024|0000|7|1",
                                        "5|40/2024|05/03/2024|2024|0000|16|6"}));
    EXPECT_EQ(w.numero()->text(), QStringLiteral("40/2024")); // shows the saved document

    // Alter the first one; "Fechar" while editing gives the edit up and stays open.
    w.primeiro();
    ASSERT_TRUE(w.alterar());
    w.numero()->setText(QStringLiteral("34"));
    w.fechar();
    EXPECT_FALSE(w.editando());
    EXPECT_EQ(w.numero()->text(), QStringLiteral("33"));
    // The same change is made again and confirmed this time, which shows that the window can still
    // edit after an edit was given up.
    ASSERT_TRUE(w.alterar());
    w.numero()->setText(QStringLiteral("34"));
    ASSERT_TRUE(w.confirmar());
    EXPECT_EQ(linhas(banco(), "SELECT LEI FROM CAD_LEISDIVERSAS WHERE CODLEI = 4"),
              std::vector<std::string>{"34"});
}

TEST_F(JanelaLeisDiversas, ExcluirPerguntaComNaoPorPadraoELevaOTexto) {
    TFrmLeisDiversas w(sessao.dm());
    EXPECT_FALSE(w.excluir()); // the sink's default answer is No
    EXPECT_EQ(mensagens.perguntas.back(), QStringLiteral("Deseja realmente Excluir o Registro?"));
    mensagens.respostas = {true};
    ASSERT_TRUE(w.excluir());
    EXPECT_TRUE(linhas(banco(), "SELECT 1 FROM CAD_LEISDIVERSAS").empty());
    EXPECT_TRUE(linhas(banco(), "SELECT 1 FROM DOCUMENTOS_RTF").empty());
    // With the table empty the window reports that there is nothing to delete or alter and returns
    // false, without entering edit mode.
    EXPECT_FALSE(w.excluir());
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Não há Registros para Excluir!"));
    EXPECT_FALSE(w.alterar());
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Não há Registros para Alterar!"));
}

TEST_F(JanelaLeisDiversas, GravacaoRecusadaMostraOErroEContinuaEditando) {
    // Added before the window opens and after the seed row, whose year 2024 satisfies it; a
    // constraint is also checked against the rows already there.
    banco().execute(
        "ALTER TABLE CAD_LEISDIVERSAS ADD CONSTRAINT CK_ANOINI CHECK (ANOINI <> '1900')");
    TFrmLeisDiversas w(sessao.dm());
    ASSERT_TRUE(w.alterar());
    w.anoInicial()->setText(QStringLiteral("1900"));
    EXPECT_FALSE(w.confirmar());
    EXPECT_EQ(mensagens.vistas.back().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    // Edit mode has to survive the refusal, or the typed values would be lost together with the
    // chance to correct them.
    EXPECT_TRUE(w.editando());
    EXPECT_EQ(linhas(banco(), "SELECT ANOINI FROM CAD_LEISDIVERSAS"),
              std::vector<std::string>{"2024"});
}

} // namespace
