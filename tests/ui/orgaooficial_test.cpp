// The official bodies' window: saving, the refusals of "Confirmar", the supplier and tender
// look-ups and its button on the main window.

#include "modules/cadastros/ui/frmorgaooficial.h"
#include "modules/cadastros/ui/janelasorgaos.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/sessaoteste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::cadastros;
using kavro::cadastros::ui::TFrmOrgaoOficial;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// The tests compare this text whole, so the carriage return inside it has to match the window's
// message as well.
const QString kSemData = QStringLiteral(
    "Tipo de Órgão é diferente de \"4 - Veículo de Publicação Não Oficial\", portanto, \r é "
    "necessário digitar a Data da Lei");

// A newspaper already in use by entity 1234, two more suppliers, an open and a closed tender.
void jornaisEUmOrgao(db::Connection& c) {
    // Supplier 40 is the one the seeded body below points to, so typing 40 for a new body is a
    // repeat, while 41 and 42 are free.
    c.execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME) VALUES (40, '01', '1', 'JORNAL A')");
    c.execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME) VALUES (41, '01', '2', 'JORNAL B')");
    c.execute("INSERT INTO DESFOR (CODIF, CODTIP, INSMF, NOME) VALUES (42, '02', '3', 'RADIO C')");
    // The two tenders differ in COMP: number 7 has 3, and number 8 has 1 and brings the "Não
    // Encerrada" warning when its process is typed.
    c.execute(
        "INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, COMP) VALUES (7, '15/2023', 'PREGAO', 3)");
    c.execute(
        "INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT, COMP) VALUES (8, '16/2024', 'PREGAO', 1)");
    // Code 3 for entity 1234 is the highest one seeded, which is why the insert test looks for its
    // new row under code 4.
    c.execute("INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, TIPOORGAO, LEI, DTLEI, ANOLEI)"
              " VALUES (1234, 3, 40, 1, '100', '2023-02-10', '2023')");
}

// Reads a whole result as text, row by row, so a test can compare it with a literal table. A null
// becomes "<null>", which keeps it apart from an empty string. Rows come in the order the query
// gives, so a query returning several needs its own ORDER BY.
std::vector<std::vector<std::string>> celulas(db::Connection& c, const char* sql) {
    std::vector<std::vector<std::string>> r;
    auto q = c.query(sql);
    while (q.next()) {
        std::vector<std::string> l;
        for (int i = 0; i < q.columnCount(); ++i)
            l.push_back(q.isNull(i) ? "<null>" : q.text(i));
        r.push_back(l);
    }
    return r;
}

// The order of the members matters: the session fills the database and supplies the data module
// the window is built on, and since members are destroyed in reverse, the window goes before both.
// Each test gets a fresh set.
struct JanelaOrgaoOficial : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{jornaisEUmOrgao};
    TFrmOrgaoOficial w{sessao.dm()};
    int pesquisasFornecedor = 0;

    void SetUp() override {
        // Fixed answers take the place of the look-up windows, so no test waits for a choice: the
        // supplier's always gives 42 and the tender's always gives 7. Only the supplier's is
        // counted.
        w.definirPesquisas(
            [this](QWidget*) {
                ++pesquisasFornecedor;
                return std::optional<Escolha>(Escolha{42, QStringLiteral("RADIO C"), {}});
            },
            [](QWidget*) {
                return std::optional<Escolha>(Escolha{7, QStringLiteral("15/2023"), {}});
            });
    }
    db::Connection& banco() { return *sessao.dm().Conexao(); }

    // Types a record into the fields without saving it. The entity and the start date are the same
    // for every caller; the process and the note are left alone, so a test that needs them sets
    // them itself.
    void preencher(const char* fornecedor, int tipo, const char* lei, const char* data,
                   const char* ano) {
        w.entidade()->setText(QStringLiteral("1234"));
        w.fornecedor()->setText(QString::fromUtf8(fornecedor));
        // The type is found by its stored value, not by its position in the list; a value the list
        // lacks gives -1, which leaves nothing selected.
        w.tipo()->setCurrentIndex(w.tipo()->findData(tipo));
        w.numeroLei()->setText(QString::fromUtf8(lei));
        w.dataLei()->setText(QString::fromUtf8(data));
        w.anoLei()->setText(QString::fromUtf8(ano));
        w.dataInicio()->setText(QStringLiteral("02/01/2024"));
    }
};

// Browsing shows the record in readable text on grey fields; "Alterar" opens the fields and
// the look-ups; "Fechar" serves in both states.
TEST_F(JanelaOrgaoOficial, ConsultaELeituraEEdicaoPassamPelosEstadosDaSuite) {
    const QColor cinza(0xE8, 0xE8, 0xE8);
    // Compares the whole caption, so an accelerator mark in it would prevent a match. Gives null
    // when no button matches, hence the assertions before the pointers are used.
    auto botao = [&](const QString& texto) -> QPushButton* {
        for (auto* b : w.findChildren<QPushButton*>())
            if (b->text() == texto) return b; // the first "..." is the supplier's look-up
        return nullptr;
    };
    QPushButton* fechar = botao(QStringLiteral("Fechar"));
    QPushButton* pesquisa = botao(QStringLiteral("..."));
    ASSERT_NE(fechar, nullptr);
    ASSERT_NE(pesquisa, nullptr);
    EXPECT_FALSE(w.fornecedor()->isEnabled());
    EXPECT_FALSE(pesquisa->isEnabled());
    EXPECT_TRUE(w.grade()->isEnabled());
    EXPECT_EQ(w.fornecedor()->palette().color(QPalette::Base), cinza);
    // The field is disabled here, so its disabled text colour is the one on screen; it has to
    // equal the active one to stay readable.
    EXPECT_EQ(w.fornecedor()->palette().color(QPalette::Disabled, QPalette::Text),
              w.fornecedor()->palette().color(QPalette::Active, QPalette::Text));
    EXPECT_TRUE(fechar->isEnabled());
    ASSERT_TRUE(w.alterar());
    EXPECT_TRUE(w.fornecedor()->isEnabled());
    EXPECT_TRUE(pesquisa->isEnabled());
    EXPECT_FALSE(w.grade()->isEnabled());
    EXPECT_EQ(w.fornecedor()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(fechar->isEnabled());
}

TEST_F(JanelaOrgaoOficial, InserirGravaComONovoCodigoEOTenderEscolhido) {
    ASSERT_EQ(w.orgaos().size(), 1u);
    EXPECT_FALSE(w.editando());
    EXPECT_FALSE(w.fornecedor()->isEnabled());
    w.inserir();
    preencher("41", 1, "200", "10/05/2023", "2023");
    // The look-up answers with tender 7, and both parts of the answer count: the process text
    // shows in the field, and the number 7 is checked in the saved row.
    w.pesquisarLicitacao();
    EXPECT_EQ(w.processo()->text(), QStringLiteral("15/2023"));
    w.observacao()->setText(QStringLiteral("DIÁRIO"));
    ASSERT_TRUE(w.confirmar());
    EXPECT_FALSE(w.editando());
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_EQ(celulas(banco(), "SELECT IDPESSOA, CODIGO, CODIF, NUMLIC, PROCLIC, TIPOORGAO, LEI,"
                               " DTLEI, ANOLEI, CAST(DTINI AS DATE) FROM PR_ORGAOOFICIAL"
                               " WHERE CODIGO = 4"),
              (std::vector<std::vector<std::string>>{{"1234", "4", "41", "7", "15/2023", "1", "200",
                                                      "10/05/2023", "2023", "02/01/2024"}}));
    ASSERT_EQ(w.orgaos().size(), 2u);
    // After saving, the current record is the new one, not the one selected before.
    EXPECT_EQ(w.orgaos()[static_cast<size_t>(w.atual())].CODIGO, 4);
}

// Each refusal keeps the edit open, says why and writes nothing; an unofficial vehicle needs
// no law.
TEST_F(JanelaOrgaoOficial, ConfirmarRecusaFornecedorRepetidoOuVazioELeiIncompleta) {
    // One refusal: what is typed, the message it brings and the field that must receive the focus.
    struct Caso {
        const char* fornecedor;
        int tipo;
        const char* data;
        QString mensagem;
        QWidget* foco;
    };
    // In turn: a supplier the seeded body already uses, no supplier, and a type 1 body whose date
    // holds only the separators of an empty date.
    const Caso casos[] = {
        {"40", 1, "10/05/2023",
         QStringLiteral("Já existe registro de Órgão Oficial para este Fornecedor."),
         w.fornecedor()},
        {"", 1, "10/05/2023", QStringLiteral("Informe o Fornecedor do Órgão Oficial."),
         w.fornecedor()},
        {"41", 1, "  /  /    ", kSemData, w.dataLei()},
    };
    w.show();
    for (const auto& c : casos) {
        // Clearing first makes the count below belong to this case alone.
        mensagens.vistas.clear();
        w.inserir();
        preencher(c.fornecedor, c.tipo, "200", c.data, "2023");
        EXPECT_FALSE(w.confirmar()) << c.fornecedor;
        ASSERT_EQ(mensagens.vistas.size(), 1u);
        EXPECT_EQ(mensagens.vistas[0].texto, c.mensagem);
        EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
        EXPECT_TRUE(w.editando());
        // focusWidget() gives the child that last received the focus within this window, so the
        // check does not depend on the window being the active one.
        EXPECT_EQ(w.focusWidget(), c.foco);
        // Leaves the edit, so that the next case starts again from browsing.
        w.cancelar();
    }
    // Only the seeded row is there after three refusals.
    EXPECT_EQ(celulas(banco(), "SELECT COUNT(*) FROM PR_ORGAOOFICIAL")[0][0], "1");

    w.inserir();
    preencher("42", 4, "", "  /  /    ", "");
    EXPECT_TRUE(w.confirmar());
    EXPECT_EQ(celulas(banco(), "SELECT COUNT(*) FROM PR_ORGAOOFICIAL WHERE TIPOORGAO = 4")[0][0],
              "1");
}

TEST_F(JanelaOrgaoOficial, FornecedorInexistenteAbreAPesquisaELicitacaoAbertaAvisa) {
    w.selecionar(0);
    ASSERT_TRUE(w.alterar());
    w.fornecedor()->setText(QStringLiteral("999"));
    // Stands for leaving the field. No supplier 999 exists, so the warning is followed by the
    // look-up, whose answer, 42, replaces what was typed.
    w.sairFornecedor();
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Fornecedor não existe!")));
    EXPECT_EQ(pesquisasFornecedor, 1);
    EXPECT_EQ(w.fornecedor()->text(), QStringLiteral("42"));
    EXPECT_EQ(w.nomeFornecedor()->text(), QStringLiteral("RADIO C"));

    w.processo()->setText(QStringLiteral("16/2024"));
    // False means the process was not accepted; the typed text stays in the field.
    EXPECT_FALSE(w.sairProcesso());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Licitação Não Encerrada.")));
    EXPECT_EQ(w.processo()->text(), QStringLiteral("16/2024"));
    // Quotes in what is typed are only text.
    w.processo()->setText(QStringLiteral("9' OR '1"));
    EXPECT_TRUE(w.sairProcesso());
    ASSERT_TRUE(w.confirmar());
    // No tender matches the typed process, so NUMLIC is null while PROCLIC keeps the text, quotes
    // included. There is still one row, as this edit changed the seeded record.
    EXPECT_EQ(celulas(banco(), "SELECT CODIF, NUMLIC, PROCLIC FROM PR_ORGAOOFICIAL"),
              (std::vector<std::vector<std::string>>{{"42", "<null>", "9' OR '1"}}));
}

TEST_F(JanelaOrgaoOficial, ExcluirPerguntaEApagaSoOOrgaoEscolhido) {
    // Another entity's body with the same code 3: a delete that went by the code alone would take
    // both rows.
    banco().execute(
        "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, TIPOORGAO) VALUES (5678, 3, 4)");
    // A second window, built after the insert, so that its list holds both bodies.
    TFrmOrgaoOficial janela(sessao.dm());
    ASSERT_EQ(janela.orgaos().size(), 2u);
    janela.selecionar(0); // entity 1234's body 3
    // The answer is queued before the call that asks: first a "no", which must leave the record,
    // then a "yes".
    mensagens.respostas = {false};
    EXPECT_FALSE(janela.excluir());
    mensagens.respostas = {true};
    EXPECT_TRUE(janela.excluir());
    EXPECT_EQ(mensagens.perguntas.back(),
              QStringLiteral("Confirma a Exclusão do Registro Selecionado?"));
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Registro Excluído com Sucesso!")));
    EXPECT_EQ(celulas(banco(), "SELECT IDPESSOA, CODIGO FROM PR_ORGAOOFICIAL"),
              (std::vector<std::vector<std::string>>{{"5678", "3"}}));
}

TEST_F(JanelaOrgaoOficial, OBotaoDoModuloCadastrosAbreAJanelaInterna) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    kavro::cadastros::ui::registrarJanelasOrgaos(principal, sessao.dm());
    QToolButton* botao = nullptr;
    // The caption is compared with its trailing spaces, and the buttons exist only once the
    // registration above has run.
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b) == QStringLiteral("Órgão Oficial         ")) botao = b;
    ASSERT_TRUE(botao);
    // The button's parent is the page of its group, so the page's index leads to the group's
    // title; a parent that is no page would give -1 and an empty title.
    const int grupo = principal.barraSimAm()->indexOf(botao->parentWidget());
    EXPECT_EQ(principal.barraSimAm()->itemText(grupo), QStringLiteral("Módulo Cadastros"));
    principal.show();
    botao->click();
    // The cast gives null both when no inner window opened and when it is of another class, so one
    // assertion covers the two.
    auto* janela = qobject_cast<TFrmOrgaoOficial*>(principal.janelaInterna());
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("  ÓRGÃO OFICIAL"));
}

} // namespace
