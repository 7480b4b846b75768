// The plan's adjustment windows: the code choosers (confirming and closing) and the relation
// of units of measure (saving, a refused code rolled back with the typed codes kept), and
// the relation's button on the main window.

#include "modules/planejamento/ui/frmrelacmedida.h"
#include "modules/planejamento/ui/frmtiponaturindicador.h"
#include "modules/planejamento/ui/frmtipotodos.h"
#include "modules/planejamento/ui/janelasfontes.h"
#include "modules/planejamento/ui/janelasppa.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/primeirovalor.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::planejamento;
using namespace kavro::planejamento::ui;
using kavro::test::MensagensGravadas;
using kavro::test::primeiroValor;
using kavro::test::SessaoTeste;

namespace {

// Each case drives two windows with the same key and row: one is confirmed and must answer the
// row's code, the other is closed and must answer nothing.
TEST(EscolhaTiposTce, ConfirmingAnswersTheCurrentCodeAndClosingAnswersNothing) {
    // linhas is the number of rows expected for the key, linha the zero-based row to select, and
    // codigo the code that row must answer.
    struct Caso {
        const char* chave;
        int linhas, linha, codigo;
        const char* descricao;
    };
    // A code is not simply the row plus one: row 1 of UNIDADE_MEDIDA answers 2, but its last row,
    // 13, answers 999. Descriptions are compared exactly, so the blank after "Metros Quadrados"
    // counts.
    const Caso casos[] = {
        {"UNIDADE_MEDIDA", 14, 13, 999, "Outras Unidades e Medidas"},
        {"UNIDADE_MEDIDA", 14, 1, 2, "Metros Quadrados "},
        {"OBJETIVO_MILENIO", 8, 5, 6, "Combater a AIDS a Malária e Outras Doenças"},
        {"PUBLICO_ALVO", 10, 0, 1, "População em Geral"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        TFrmTipoTodos w(QString::fromLatin1(c.chave));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tipos TCE"));
        // The fatal form ends the test here on a wrong row count, before a row that may not exist
        // is selected.
        ASSERT_EQ(w.linhas(), c.linhas);
        w.selecionar(c.linha);
        w.confirmar();
        ASSERT_TRUE(w.escolhido());
        EXPECT_EQ(w.escolhido()->codigo, c.codigo);
        EXPECT_EQ(w.escolhido()->descricao, QString::fromUtf8(c.descricao));
        EXPECT_EQ(w.result(), QDialog::Accepted);

        // The row is selected here too, which shows that a selection alone is no answer until it
        // is confirmed.
        TFrmTipoTodos fechada(QString::fromLatin1(c.chave));
        fechada.selecionar(c.linha);
        fechada.fechar();
        EXPECT_FALSE(fechada.escolhido());
        EXPECT_EQ(fechada.result(), QDialog::Rejected);
    }
    // An unknown key gives an empty list rather than an error, and confirming with no row to take
    // still leaves no answer.
    TFrmTipoTodos desconhecida(QStringLiteral("NADA"));
    EXPECT_EQ(desconhecida.linhas(), 0);
    desconhecida.confirmar();
    EXPECT_FALSE(desconhecida.escolhido());
}

TEST(EscolhaTiposTce, TheIndicatorChooserAnswersTheTypeWithItsNature) {
    // Each entry is the row, then the type and nature it must answer. Row 4 gives type 5 and "S",
    // while the last row, 11, jumps to type 999.
    const std::pair<int, std::pair<int, const char*>> casos[] = {
        {0, {1, "E"}}, {4, {5, "S"}}, {10, {11, "H"}}, {11, {999, "O"}}};
    for (const auto& [linha, esperado] : casos) {
        TFrmTipoNaturIndicador w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tipos de Indicador X Natureza"));
        ASSERT_EQ(w.linhas(), 12);
        w.selecionar(linha);
        w.confirmar();
        ASSERT_TRUE(w.escolhido());
        EXPECT_EQ(w.escolhido()->tipo, esperado.first);
        EXPECT_EQ(w.escolhido()->natureza, QString::fromLatin1(esperado.second));
    }
    TFrmTipoNaturIndicador fechada;
    fechada.selecionar(3);
    fechada.fechar();
    EXPECT_FALSE(fechada.escolhido());
}

// The message recorder is declared before the session, so it is built first and destroyed last.
// The units sort as HA, M2, UN, and the tests address them by the positions 0, 1 and 2. Only HA
// starts with a code.
struct RelacaoUnidades : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        c.execute("INSERT INTO CADUNIMEDIDA (SIGLA, NOME, TCEMT_COD) VALUES ('HA', 'HECTARE', 5)");
        c.execute("INSERT INTO CADUNIMEDIDA (SIGLA, NOME) VALUES ('M2', 'METRO QUADRADO')");
        c.execute("INSERT INTO CADUNIMEDIDA (SIGLA, NOME) VALUES ('UN', 'UNIDADE')");
    }};
    db::Connection& banco() { return *sessao.dm().Conexao(); }
};

TEST_F(RelacaoUnidades, SavingWritesEveryTypedCodeAndCancelReadsTheTableAgain) {
    TFrmRelacMedida w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  RELACIONAMENTO DE UNIDADE DE MEDIDA DO TCE"));
    ASSERT_EQ(w.unidades().size(), 3u);
    EXPECT_EQ(w.unidades()[0].TCEMT_COD, QStringLiteral("5"));
    EXPECT_TRUE(
        w.unidadesTce()->toPlainText().contains(QStringLiteral("14 - kWh – Energia Eletrica")));
    ASSERT_TRUE(w.definirCodigo(1, QStringLiteral("2")));
    // The blanks around the 7 are typed on purpose: the table must end up with "7" alone.
    ASSERT_TRUE(w.definirCodigo(2, QStringLiteral(" 7 ")));
    ASSERT_TRUE(w.definirCodigo(0, QString())); // a blank code clears the relation
    // Typing changes only the window's copy. M2 already holds "2" on screen, yet its column stays
    // null until salvar runs.
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'M2'"),
              "<null>");
    ASSERT_TRUE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
    // HA had code 5 before, so this shows that a blank code is written as a null and not skipped
    // as unchanged.
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'HA'"),
              "<null>");
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'M2'"), "2");
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'UN'"), "7");
    // Saving the code must leave the unit's other columns as they were.
    EXPECT_EQ(primeiroValor(banco(), "SELECT NOME FROM CADUNIMEDIDA WHERE SIGLA = 'UN'"),
              "UNIDADE");

    // The 9 is never saved, so cancelling must bring back the 2 written above, not the null the
    // unit had at the start.
    w.definirCodigo(1, QStringLiteral("9"));
    w.cancelar();
    EXPECT_EQ(w.unidades()[1].TCEMT_COD, QStringLiteral("2"));
}

// The relation used to roll back without a word: the clerk thought the codes were saved.
TEST_F(RelacaoUnidades, ARefusedCodeIsRolledBackShownAndTheTypedCodesStay) {
    TFrmRelacMedida w(sessao.dm());
    // A valid code goes ahead of the bad one on purpose: if the rows were saved independently, M2
    // would keep its 2 even though UN is refused.
    ASSERT_TRUE(w.definirCodigo(1, QStringLiteral("2")));
    ASSERT_TRUE(w.definirCodigo(2, QStringLiteral("sete")));
    // Emptied so that the messages checked below can come only from this save.
    mensagens.vistas.clear();
    EXPECT_FALSE(w.salvar());
    ASSERT_FALSE(mensagens.vistas.empty());
    EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'M2'"),
              "<null>");
    EXPECT_EQ(w.unidades()[1].TCEMT_COD, QStringLiteral("2"));
    EXPECT_EQ(w.unidades()[2].TCEMT_COD, QStringLiteral("sete"));

    // Only the refused code is typed again. M2's 2 must reach the table from what the window kept.
    ASSERT_TRUE(w.definirCodigo(2, QStringLiteral("7")));
    ASSERT_TRUE(w.salvar());
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'M2'"), "2");
    EXPECT_EQ(primeiroValor(banco(), "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'UN'"), "7");
}

TEST_F(RelacaoUnidades, TheMainWindowOpensItFromThePlanningGroupAfterTheSources) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    planejamento::ui::registrarJanelasFontes(principal, sessao.dm());
    planejamento::ui::registrarJanelasPpa(principal, sessao.dm());
    QToolButton* botao = nullptr;
    QToolButton* fontes = nullptr;
    // The buttons are found by caption, and each pointer stays null when no caption matches, which
    // the assertions below catch before any use.
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>()) {
        if (kavro::ui::legendaDe(*b).contains(QStringLiteral("Unidade Medida"))) botao = b;
        if (kavro::ui::legendaDe(*b).contains(QStringLiteral("Relacionar"))) fontes = b;
    }
    ASSERT_TRUE(botao);
    ASSERT_TRUE(fontes);
    // The button's parent is the page of the tool box, so the page's index leads to the group's
    // title.
    QWidget* grupo = botao->parentWidget();
    EXPECT_EQ(principal.barraSimAm()->itemText(principal.barraSimAm()->indexOf(grupo)),
              QStringLiteral("Módulo Planejamento"));
    const auto ordem = grupo->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    EXPECT_LT(ordem.indexOf(fontes), ordem.indexOf(botao));
    QString titulo;
    // The click opens a modal window and does not return until it closes. This timer is queued
    // first, so it fires inside the modal loop, notes the title and rejects the window. Queued
    // after the click, it would come too late and the test would hang.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<TFrmRelacMedida*>(QApplication::activeModalWidget())) {
            titulo = w->windowTitle();
            w->reject();
        }
    });
    botao->click();
    EXPECT_EQ(titulo, QStringLiteral("  RELACIONAMENTO DE UNIDADE DE MEDIDA DO TCE"));
}

} // namespace
