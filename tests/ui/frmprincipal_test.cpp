#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/sessaoteste.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

struct JanelaPrincipal : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        c.execute(
            "INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO DE TESTE', '2024')");
    }};
    TFrmPrincipalKAVRO w{sessao.dm()};
};

TEST_F(JanelaPrincipal, PaginasBarraDeStatusEGrupoDoGeradorAberto) {
    ASSERT_EQ(w.paginas()->count(), 2);
    EXPECT_EQ(w.paginas()->tabText(0), QStringLiteral("SIM-AM"));
    EXPECT_EQ(w.paginas()->tabText(1), QStringLiteral("SIM-PCA"));
    EXPECT_EQ(w.rotuloCliente()->text(), QStringLiteral("MUNICÍPIO DE TESTE"));
    EXPECT_EQ(w.rotuloExercicio()->text(), QStringLiteral("EXERC:2024"));
    EXPECT_EQ(w.rotuloVersao()->text(), QStringLiteral("VRS: 2024.1.0.0"));
    EXPECT_FALSE(w.rotuloRelogio()->text().isEmpty());
    EXPECT_EQ(w.barraSimAm()->itemText(w.barraSimAm()->currentIndex()),
              QStringLiteral("Gerador - SIMAM"));
}

TEST_F(JanelaPrincipal, BotaoRegistradoAbreSuaJanelaNoGrupo) {
    QWidget* recebido = nullptr;
    QToolButton* b =
        w.adicionarBotao(QStringLiteral("Gerador - SIMAM"), QStringLiteral("Gerador  Mensal "),
                         [&](QWidget* parent) { recebido = parent; });
    QToolButton* outro = w.adicionarBotao(QStringLiteral("Configurações"),
                                          QStringLiteral("Entidades          "), nullptr);
    EXPECT_EQ(w.barraSimAm()->count(), 2); // the generator group is not made twice
    EXPECT_EQ(w.barraSimAm()->itemText(1), QStringLiteral("Configurações"));
    EXPECT_EQ(b->text(), QStringLiteral("Gerador  Mensal")); // the padding is not shown
    EXPECT_EQ(kavro::ui::legendaDe(*outro), QStringLiteral("Entidades          "));
    b->click();
    EXPECT_EQ(recebido, &w);
    outro->click(); // a button without a window does nothing
}

TEST_F(JanelaPrincipal, SairPerguntaENaoFechaSemSim) {
    w.show();
    mensagens.respostas = {false, true};
    w.sair();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0], QStringLiteral("Deseja sair do Sistema?"));
    EXPECT_TRUE(w.isVisible());
    w.sair();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
