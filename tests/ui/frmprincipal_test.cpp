#include "shell/inifile.h"
#include "shell/ui/frmblocodenotas.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "shell/ui/navegacao.h"
#include "tests/ui/sessaoteste.h"

#include <QLabel>
#include <QLineEdit>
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
    EXPECT_EQ(w.barraSimAm()->count(), 7); // the declared groups, none made twice
    EXPECT_EQ(w.barraSimAm()->itemText(1), QStringLiteral("Configurações"));
    EXPECT_EQ(b->text(), QStringLiteral("Gerador  Mensal")); // the padding is not shown
    EXPECT_EQ(kavro::ui::legendaDe(*outro), QStringLiteral("Entidades          "));
    b->click();
    EXPECT_EQ(recebido, &w);
    outro->click(); // a button without a window says that it comes later, never nothing
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral(
        "A janela \"Configurações da Entidade\" virá em uma versão futura do KAVRO.")));
    // The padding of a caption does not make a second button.
    EXPECT_EQ(
        w.adicionarBotao(QStringLiteral("Configurações"), QStringLiteral("Entidades"), nullptr),
        outro);
}

// The bar is the declared table: its groups and buttons in the table's order, each with its
// hint, the hidden ones hidden; every button answers when clicked.
TEST_F(JanelaPrincipal, ABarraEhATabelaDeclaradaECadaBotaoResponde) {
    std::vector<std::pair<QString, QString>> esperados, vistos;
    QString grupoAnterior;
    std::vector<QString> grupos;
    for (const auto& d : kavro::ui::navegacaoSimAm()) {
        esperados.emplace_back(QString::fromUtf8(d.grupo), QString::fromUtf8(d.legenda));
        if (grupos.empty() || grupos.back() != QString::fromUtf8(d.grupo))
            grupos.push_back(QString::fromUtf8(d.grupo));
    }
    ASSERT_EQ(w.barraSimAm()->count(), static_cast<int>(grupos.size()));
    for (int i = 0; i < w.barraSimAm()->count(); ++i) {
        EXPECT_EQ(w.barraSimAm()->itemText(i), grupos[static_cast<std::size_t>(i)]);
        for (auto* b : w.barraSimAm()->widget(i)->findChildren<QToolButton*>()) {
            vistos.emplace_back(w.barraSimAm()->itemText(i), kavro::ui::legendaDe(*b));
            EXPECT_FALSE(b->toolTip().isEmpty()) << kavro::ui::legendaDe(*b).toStdString();
            // The checker and the earlier tenders of the opening are offered to the clerk.
            const bool oculto = kavro::ui::legendaDe(*b).startsWith("Ind. Exerc.");
            EXPECT_EQ(b->isHidden(), oculto) << kavro::ui::legendaDe(*b).toStdString();
            if (kavro::ui::legendaDe(*b).startsWith(" Log de Erros")) continue; // a menu
            const auto antes = mensagens.vistas.size();
            if (kavro::ui::legendaDe(*b).startsWith("Bloco de Notas")) continue; // modal
            b->click();
            EXPECT_EQ(mensagens.vistas.size(), antes + 1) << kavro::ui::legendaDe(*b).toStdString();
        }
    }
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(w.paginas()->widget(1)->findChild<QToolBox*>()->count(), 4);
}

// "Bloco de Notas": the editor's path is stored in the configuration file, and read back.
TEST_F(JanelaPrincipal, BlocoDeNotasGuardaOCaminhoNoKolvIni) {
    {
        kavro::ui::TFrmBlocoDeNotas janela(sessao.dm().ini());
        EXPECT_TRUE(janela.caminho()->text().isEmpty());
        janela.caminho()->setText(QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe"));
        EXPECT_TRUE(janela.salvarParametro());
        EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Parâmetro Salvo Com Sucesso!")));
    }
    const IniFile lido = IniFile::open(sessao.ini());
    EXPECT_EQ(lido.readString(QStringLiteral("KAVRO2013"), QStringLiteral("BLOCO_NOTAS")),
              QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe"));
    kavro::ui::TFrmBlocoDeNotas outra(sessao.dm().ini());
    EXPECT_EQ(outra.caminho()->text(),
              QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe"));
    // A value the file cannot hold is refused with its reason, not reported as saved.
    mensagens.vistas.clear();
    outra.caminho()->setText(QStringLiteral("C:\\编辑器.exe"));
    EXPECT_FALSE(outra.salvarParametro());
    EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Parâmetro Salvo Com Sucesso!")));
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
