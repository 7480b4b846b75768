// The windows of the court's sources: relating application codes (F2, the breakdown refusal,
// the sent marks, saving) and choosing a combination, and their button on the main window.

#include "modules/planejamento/fontespadrao.h"
#include "modules/planejamento/ui/frmpr_fontesassociadas.h"
#include "modules/planejamento/ui/frmrelacionarfonte.h"
#include "modules/planejamento/ui/janelasfontes.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/primeirovalor.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::planejamento;
using kavro::planejamento::ui::TFrmPR_FontesAssociadas;
using kavro::planejamento::ui::TFrmRelacionarFonte;
using kavro::test::MensagensGravadas;
using kavro::test::primeiroValor;
using kavro::test::SessaoTeste;

namespace {

// The three rows cover the states the tests need: no relation at all, related but without a sent
// mark, and related with the mark 'S'. Tests address them by position 0, 1 and 2 in the window, so
// a new row or a changed code shifts those positions and the expected counts.
void codigosDeVinculo(db::Connection& c) {
    c.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE2)"
              " VALUES ('01', '00001', 'RECURSOS LIVRES', NULL)");
    c.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE2)"
              " VALUES ('01', '00040', 'PREVIDENCIA', '3')");
    c.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE2,"
              " ENVIADO_TCE) VALUES ('02', '00101', 'FUNDEB', '11', 'S')");
}

// Members are built in declaration order, so the message recorder exists before the session opens;
// the constructor body runs last and loads the standard sources into that session's bank.
struct JanelasFontes : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) { codigosDeVinculo(c); }};
    JanelasFontes() { atualizarFontesPadrao(*sessao.dm().Conexao()); }
    db::Connection& banco() { return *sessao.dm().Conexao(); }
};

TEST_F(JanelasFontes, F2RelatesTheRowAndSavingWritesItInOneGo) {
    TFrmRelacionarFonte w(sessao.dm());
    ASSERT_EQ(w.mostrados().size(), 3u);
    // This callback takes the place of the chooser window: escolherFonte() receives combination 2
    // at once, with no dialog to work by hand.
    w.definirEscolha([&](QWidget*) { return combinacao(banco(), QStringLiteral("2")); });
    w.selecionar(0);
    EXPECT_TRUE(w.detalhes()->text().isEmpty()); // no relation yet
    w.escolherFonte();
    EXPECT_EQ(w.mostrados()[0].VINCODIGO_TCE2, QStringLiteral("2"));
    EXPECT_TRUE(w.detalhes()->text().contains(QStringLiteral("Fonte: 001")));
    w.alternarEnviado(2); // FUNDEB was sent: now it is not
    EXPECT_EQ(
        primeiroValor(banco(), "SELECT VINCODIGO_TCE2 FROM VINCODIGO WHERE VINCODIGO = '00001'"),
        "<null>"); // nothing written before "Salvar"
    ASSERT_TRUE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
    EXPECT_EQ(
        primeiroValor(banco(), "SELECT VINCODIGO_TCE2 FROM VINCODIGO WHERE VINCODIGO = '00001'"),
        "2");
    EXPECT_EQ(primeiroValor(banco(), "SELECT ENVIADO_TCE FROM VINCODIGO WHERE VINCODIGO = '00101'"),
              "N");
    // Row 00040 was not touched, so the save that writes the other two rows must leave it as it
    // was.
    EXPECT_EQ(
        primeiroValor(banco(), "SELECT VINCODIGONOME FROM VINCODIGO WHERE VINCODIGO = '00040'"),
        "PREVIDENCIA");
}

TEST_F(JanelasFontes, ABreakdownOfASourceThatAllowsNoneIsRefused) {
    TFrmRelacionarFonte w(sessao.dm());
    w.selecionar(1); // related to combination 3, source 040 ("N")
    EXPECT_FALSE(w.definirDesdobramento(QStringLiteral("0001")));
    EXPECT_TRUE(
        mensagens.mostrou(QStringLiteral("Fonte padrão do TCE não premite desdobramento!")));
    // A refusal leaves the row unchanged and nothing pending, so the save further down has only
    // the change of row 2 to write.
    EXPECT_TRUE(w.mostrados()[1].VINCODIGO_TCE.isEmpty());
    EXPECT_FALSE(w.pendente());
    w.selecionar(2); // combination 11, source 101 ("S")
    EXPECT_TRUE(w.definirDesdobramento(QStringLiteral("0001")));
    ASSERT_TRUE(w.salvar());
    EXPECT_EQ(
        primeiroValor(banco(), "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINCODIGO = '00101'"),
        "0001");
}

TEST_F(JanelasFontes, FiltersMarksAndGoingBackWithoutSaving) {
    TFrmRelacionarFonte w(sessao.dm());
    w.filtroGrupo()->setText(QStringLiteral("01"));
    EXPECT_EQ(w.mostrados().size(), 2u);
    // The filters add up: group "01" keeps 00001 and 00040, and "prev" then leaves 00040, found
    // although its name is in capitals.
    w.filtroDescricao()->setText(QStringLiteral("prev"));
    ASSERT_EQ(w.mostrados().size(), 1u);
    EXPECT_EQ(w.mostrados()[0].VINCODIGO, QStringLiteral("00040"));
    w.filtroDescricao()->clear();
    w.filtroCodigo()->setText(QStringLiteral("1"));
    EXPECT_EQ(w.mostrados().size(), 1u); // "00001" ends with 1; the group filter still holds
    w.filtroGrupo()->clear();
    w.filtroCodigo()->clear();
    // The recorder answers the window's questions from this list, false being No, so it must be
    // filled before the action that asks.
    mensagens.respostas = {false};
    w.marcarTodos(true);
    EXPECT_FALSE(w.pendente()); // the question was answered No
    mensagens.respostas = {true};
    w.marcarTodos(true);
    for (const auto& c : w.mostrados())
        EXPECT_TRUE(c.enviado());
    w.voltar();
    // Going back drops the marks just set: the one 'S' left is the row seeded as sent. Had they
    // been written, all three rows would count.
    EXPECT_EQ(primeiroValor(banco(), "SELECT COUNT(*) FROM VINCODIGO WHERE ENVIADO_TCE = 'S'"),
              "1");
}

TEST_F(JanelasFontes, TheChooserSearchesBoundAndCompletesCodes) {
    // Emptied so that the check for messages further down sees only what the chooser itself
    // raises.
    mensagens.vistas.clear();
    TFrmPR_FontesAssociadas w(sessao.dm());
    EXPECT_EQ(w.mostradas().size(), fontesSimAm()[5].linhas.size());
    w.fonte()->setText(QStringLiteral("5"));
    // setText() does not emit editingFinished, so the test emits it to stand for leaving the
    // field. That is when "5" is completed to "005", a source with no combination to list.
    emit w.fonte()->editingFinished();
    EXPECT_EQ(w.fonte()->text(), QStringLiteral("005"));
    EXPECT_TRUE(w.mostradas().empty());
    w.fonte()->clear();
    // The quotes must be searched for as plain characters. No description has this text, so the
    // list is empty; taken as part of the SQL, the condition would hold for every row or raise an
    // error message.
    w.descricao()->setText(QStringLiteral("x' OR '1'='1"));
    EXPECT_TRUE(w.mostradas().empty());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(mensagens.vistas.empty()) << mensagens.vistas.front().texto.toStdString();
    w.descricao()->setText(QStringLiteral("consórcios;pessoal"));
    ASSERT_EQ(w.mostradas().size(), 1u);
    EXPECT_EQ(w.mostradas()[0].CODIGO, 71);
    // The test selects no row itself: with one row left in the list, that row is already the
    // chosen one.
    EXPECT_EQ(w.escolhida()->CODIGO, 71);
    EXPECT_TRUE(w.detalhes()->text().contains(QStringLiteral("Permite Desdobrar: S")));
}

TEST_F(JanelasFontes, TheMainWindowOpensTheRelationWindowFromThePlanningGroup) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    planejamento::ui::registrarJanelasFontes(principal, sessao.dm());
    QToolButton* botao = nullptr;
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b).contains(QStringLiteral("Relacionar"))) botao = b;
    ASSERT_TRUE(botao);
    // indexOf() finds a page only by its own widget, so the button must be a direct child of the
    // group's page; otherwise the result is -1 and the caption comparison fails.
    const int grupo = principal.barraSimAm()->indexOf(botao->parentWidget());
    EXPECT_EQ(principal.barraSimAm()->itemText(grupo), QStringLiteral("Módulo Planejamento"));
    QString titulo;
    // The timer has to be set before the click, which does not return while the modal window is
    // open. It fires inside that window's event loop, keeps the title and closes it. If another
    // window is active, the title stays empty and the last check fails.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<TFrmRelacionarFonte*>(QApplication::activeModalWidget())) {
            titulo = w->windowTitle();
            w->voltar();
        }
    });
    botao->click();
    EXPECT_EQ(titulo, QStringLiteral("RELAÇÃO DE VÍNCULOS DE APLICAÇÃO COM AS FONTES DO TCE"));
}

} // namespace
