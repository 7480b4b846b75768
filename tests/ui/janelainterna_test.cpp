#include "shell/ui/frmprincipal.h"
#include "tests/ui/sessaoteste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

void liberarPendentes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct JanelaInterna : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO', '2024')");
    }};
    TFrmPrincipalKAVRO w{sessao.dm()};
};

TEST_F(JanelaInterna, UmaDeCadaVezSobreOFundoQueVoltaQuandoElaFecha) {
    w.show();
    EXPECT_TRUE(w.fundo()->isVisible());
    QPointer<QWidget> primeira = new QWidget;
    w.abrirJanelaInterna(primeira);
    EXPECT_EQ(w.janelaInterna(), primeira.data());
    EXPECT_FALSE(w.fundo()->isVisible());
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_TRUE(w.isAncestorOf(primeira));

    // The next one closes and frees the first; the background stays hidden.
    QPointer<QWidget> segunda = new QWidget;
    w.abrirJanelaInterna(segunda);
    liberarPendentes();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(w.janelaInterna(), segunda.data());
    EXPECT_FALSE(w.fundo()->isVisible());

    // Closed by itself: freed, and the background is back.
    segunda->close();
    liberarPendentes();
    EXPECT_TRUE(segunda.isNull());
    EXPECT_EQ(w.janelaInterna(), nullptr);
    EXPECT_TRUE(w.fundo()->isVisible());
}

TEST_F(JanelaInterna, SairFechaAJanelaInternaAntesDePerguntar) {
    w.show();
    QPointer<QWidget> janela = new QWidget;
    w.abrirJanelaInterna(janela);
    mensagens.respostas = {false};
    w.sair();
    liberarPendentes();
    EXPECT_TRUE(mensagens.perguntas.empty());
    EXPECT_TRUE(janela.isNull());
    EXPECT_TRUE(w.fundo()->isVisible());
    EXPECT_TRUE(w.isVisible());

    w.sair(); // nothing open: now it asks (and stays on No)
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0], QStringLiteral("Deseja sair do Sistema?"));
    EXPECT_TRUE(w.isVisible());
}

TEST(JanelaInternaAberta, MorreComAJanelaPrincipal) {
    MensagensGravadas mensagens;
    SessaoTeste sessao([](db::Connection& c) {
        c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO', '2024')");
    });
    QPointer<QWidget> janela = new QWidget;
    {
        TFrmPrincipalKAVRO w(sessao.dm());
        w.show();
        w.abrirJanelaInterna(janela);
    }
    EXPECT_TRUE(janela.isNull());
}

} // namespace
