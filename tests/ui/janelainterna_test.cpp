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

void apagarAdiados() {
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
    apagarAdiados();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(w.janelaInterna(), segunda.data());
    EXPECT_FALSE(w.fundo()->isVisible());

    // Closed by itself: freed, and the background is back.
    segunda->close();
    apagarAdiados();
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
    apagarAdiados();
    EXPECT_TRUE(mensagens.perguntas.empty());
    EXPECT_TRUE(janela.isNull());
    EXPECT_TRUE(w.fundo()->isVisible());
    EXPECT_TRUE(w.isVisible());

    w.sair(); // nothing open: now it asks (and stays on No)
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0], QStringLiteral("Deseja sair do Sistema?"));
    EXPECT_TRUE(w.isVisible());
}

// A wide inner window on a wide screen: the main window narrows back to a smaller screen (the
// side panels give up their room rather than hold it at its widest).
TEST_F(JanelaInterna, JanelaLargaVoltaDe1920Para1366) {
    w.show();
    auto* janela = new QWidget;
    janela->setMinimumWidth(1000);
    w.abrirJanelaInterna(janela);
    for (const int largura : {1920, 1366, 1920, 1366}) {
        w.resize(largura, 740);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(w.width(), largura);
        EXPECT_GE(janela->width(), 1000) << largura;
    }
}

// Beyond 1024 pixels each side panel takes half of the extra width: the navigation and the
// inner window keep their width and stay in the middle; up to 1024 there are no side panels.
TEST_F(JanelaInterna, AlemDe1024PixelsANavegacaoEAJanelaInternaFicamNoCentro) {
    w.show();
    QPointer<QWidget> janela = new QWidget;
    w.abrirJanelaInterna(janela);
    const QWidget* navegacao = w.paginas();
    struct Caso {
        int largura, lado;
    };
    for (const Caso caso : {Caso{1920, 448}, Caso{1366, 171}, Caso{1025, 0}, Caso{1024, 0},
                            Caso{900, 0}, Caso{1600, 288}}) {
        w.resize(caso.largura, 768);
        QCoreApplication::sendPostedEvents(); // the layouts settle
        ASSERT_EQ(w.width(), caso.largura);
        for (const QWidget* painel : {w.painelEsquerdo(), w.painelDireito()})
            EXPECT_EQ(painel->isVisible() ? painel->width() : 0, caso.lado) << caso.largura;
        const int esquerda = navegacao->mapTo(&w, QPoint(0, 0)).x();
        const QRect interna(janela->mapTo(&w, QPoint(0, 0)), janela->size());
        const int direita = w.width() - (interna.x() + interna.width());
        EXPECT_EQ(esquerda, direita) << caso.largura;
        // The band between the panels is the useful width, less the layout's margins.
        if (caso.largura >= 1024) {
            EXPECT_LE(interna.right() - esquerda + 1, TFrmPrincipalKAVRO::kLarguraUtil);
            EXPECT_GE(interna.right() - esquerda + 1, TFrmPrincipalKAVRO::kLarguraUtil - 40);
        }
    }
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
