/*
 * Exercises the lock window, the key window it opens and the main window buttons that lead to the
 * sequence windows, over one locked and one unlocked entity. A typical test picks a grid row and a
 * month, presses save, then checks the questions asked, the messages shown and the lock date
 * stored. Questions and messages end in the recording sink, but the key window is a real modal
 * dialog that blocks the click, so a timer set beforehand has to answer it from within the
 * dialog's event loop.
 */
#include "sequencing/trava.h"
#include "sequencing/ui/frmsenhatrava.h"
#include "sequencing/ui/frmtrava.h"
#include "sequencing/ui/janelassequencia.h"
#include "sequencing/ui/modelotravas.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kavro;
using kavro::seq::ui::ModeloTravas;
using kavro::seq::ui::TFrmSenhaTrava;
using kavro::seq::ui::TFrmTrava;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

void duasEntidades(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, CGC) VALUES "
              "(0, 'MUNIC\xCDPIO TESTE', '2024', '76.000.000/0001-00')");
    // The two lock columns hold different dates on purpose: the month list and the label must
    // follow TRAVADIARIO (March), while the grid shows both, so swapped columns would be noticed.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC, TRAVA, TRAVADIARIO) "
              "VALUES (1, 'PREFEITURA', '0001234', 1, '76.000.000/0001-00', '2024-02-10', "
              "'2024-03-31')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(2, 'C\xC2MARA', '0005678', 2)");
}

// Acts on the modal window that the next call opens, once it is showing. Stops watching
// when it goes out of scope, so an answer never waits for another test's window.
class AoAbrirModal {
public:
    // Must be created before the click that opens the window, because that click does not return
    // until the window closes. The timer keeps firing in the dialog's own event loop and looks
    // every 10 ms. The lambda can hold this because timer_ is a member and its connection ends
    // with it.
    explicit AoAbrirModal(std::function<void(QWidget*)> agir) : agir_(std::move(agir)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            // Stopped before acting, since the action may run events itself and a second tick
            // would then act on the same window again. Each object therefore answers one window at
            // most.
            timer_.stop();
            abriu = true;
            agir_(modal);
        });
        timer_.start();
    }
    bool abriu = false;

private:
    std::function<void(QWidget*)> agir_;
    QTimer timer_;
};

// Answers the release window with 'chave' (given the challenge it shows, for the daily code).
std::unique_ptr<AoAbrirModal> responderChave(std::function<QString(int desafio)> chave) {
    // The caller has to keep the returned pointer until the window has opened; dropping it
    // destroys the timer and nobody answers. The callback is captured by value because this
    // function has returned by the time it runs.
    return std::make_unique<AoAbrirModal>([chave](QWidget* w) {
        auto* senha = qobject_cast<TFrmSenhaTrava*>(w);
        ASSERT_NE(senha, nullptr);
        // Takes the last word of the label, so a text ending in "Sequências: 4321" gives 4321.
        const int desafio = senha->rotuloDesafio()->text().section(' ', -1).toInt();
        senha->chave()->setText(chave(desafio));
        senha->botaoLiberar()->click();
    });
}

db::Date hoje() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

// As members are destroyed in reverse order, the window goes before its parent and the session,
// and the sink outlives them all.
struct JanelaTrava : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{duasEntidades};
    QWidget principal;
    std::unique_ptr<TFrmTrava> w;

    void SetUp() override {
        principal.show();
        w = std::make_unique<TFrmTrava>(sessao.dm(), &principal);
        w->show();
    }
    // The row comes first: changing it resets the month list to that entity's stored lock, which
    // would overwrite a month chosen earlier. The index doubles as the month number, with 0
    // meaning no lock.
    void escolher(int linha, int mes) {
        w->grade()->setCurrentIndex(w->modelo().index(linha, 0));
        w->mesTrava()->setCurrentIndex(mes);
    }
    // Reads the stored lock from the database, empty when the entity has none, so it does not
    // depend on what the window shows.
    std::optional<db::Date> travaGravada(int empresa) {
        return seq::travaDaEmpresa(*sessao.dm().Conexao(), empresa);
    }
    QString celula(int linha, int coluna) {
        return w->modelo().data(w->modelo().index(linha, coluna), Qt::DisplayRole).toString();
    }
};

TEST_F(JanelaTrava, ListaEntidadesEMostraATravaDaLinhaEscolhida) {
    ASSERT_EQ(w->modelo().rowCount(), 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trava Atualização de Sequências"));
    const QStringList titulos{"Entidade", "Nome da Entidade", "Trava", "Trava Diário"};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(w->modelo().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  titulos[c]);
    EXPECT_EQ(celula(0, ModeloTravas::Empresa), QStringLiteral("001"));
    EXPECT_EQ(celula(0, ModeloTravas::Nome), QStringLiteral("PREFEITURA"));
    EXPECT_EQ(celula(0, ModeloTravas::Trava), QStringLiteral("10/02/2024"));
    EXPECT_EQ(celula(0, ModeloTravas::TravaDiario), QStringLiteral("31/03/2024"));
    EXPECT_EQ(celula(1, ModeloTravas::Nome), QStringLiteral("CÂMARA"));
    EXPECT_EQ(celula(1, ModeloTravas::TravaDiario), QString());

    ASSERT_EQ(w->mesTrava()->count(), 13);
    EXPECT_EQ(w->mesTrava()->itemText(0), QStringLiteral("00 - SEM TRAVA"));
    EXPECT_EQ(w->mesTrava()->itemText(3), QStringLiteral("03 - MARÇO"));
    // No row has been picked by the test yet, so this also checks that the window opens on the
    // first entity.
    EXPECT_EQ(w->mesTrava()->currentText(), QStringLiteral("03 - MARÇO"));
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Travado até: 03 - Março"));

    w->grade()->setCurrentIndex(w->modelo().index(1, 0));
    EXPECT_EQ(w->mesTrava()->currentText(), QStringLiteral("00 - SEM TRAVA"));
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Trava não Utilizada."));
    EXPECT_TRUE(mensagens.vistas.empty());
}

TEST_F(JanelaTrava, TravarEntidadeSemTravaPerguntaEGravaSoComSim) {
    // February of a leap exercise closes on the 29th.
    const QString pergunta = QStringLiteral("Deseja realmente travar a geração de sequências até a "
                                            "data 29/02/2024 para a Empresa 002 ");
    mensagens.respostas = {false};
    escolher(1, 2);
    w->botaoSalvar()->click();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0], pergunta);
    EXPECT_FALSE(travaGravada(2));
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_EQ(w->mesTrava()->currentIndex(), 0); // still without a lock

    mensagens.respostas = {true};
    // The month must be chosen again, as the refused question put the list back to 0.
    escolher(1, 2);
    w->botaoSalvar()->click();
    ASSERT_EQ(mensagens.perguntas.size(), 2u);
    EXPECT_EQ(travaGravada(2), (db::Date{2024, 2, 29}));
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Salvo com Sucesso")));
    // The grid shows the stored lock and stays on the entity.
    EXPECT_EQ(celula(1, ModeloTravas::TravaDiario), QStringLiteral("29/02/2024"));
    EXPECT_EQ(w->grade()->currentIndex().row(), 1);
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Travado até: 02 - Fevereiro"));
    EXPECT_EQ(travaGravada(1), (db::Date{2024, 3, 31})); // the other entity is untouched
}

TEST_F(JanelaTrava, AvancarATravaPerguntaSemPedirChave) {
    mensagens.respostas = {true};
    // Armed only to prove that it is not needed. Should the key window open after all, it gets an
    // answer and abriu turns true, so the test fails instead of hanging.
    const auto chave = responderChave([](int) { return QString(); });
    // From March to April the lock moves forward, so the plain question is enough and the last
    // day, 30/04, is stored.
    escolher(0, 4);
    w->botaoSalvar()->click();
    EXPECT_FALSE(chave->abriu);
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(travaGravada(1), (db::Date{2024, 4, 30}));
}

TEST_F(JanelaTrava, VoltarOuTirarATravaExigeChaveEChaveErradaNadaGrava) {
    struct Caso {
        int mes;
        const char* chave;
    };
    // The same month counts as moving back; "00" takes the lock away.
    for (const Caso& caso : {Caso{3, "123"}, Caso{1, "ERRADA"}, Caso{0, ""}}) {
        SCOPED_TRACE(caso.mes);
        // Messages of the previous pass would otherwise satisfy the check for the invalid key
        // message.
        mensagens.vistas.clear();
        const QString digitada = QString::fromLatin1(caso.chave);
        const auto chave = responderChave([digitada](int) { return digitada; });
        escolher(0, caso.mes);
        w->botaoSalvar()->click();
        EXPECT_TRUE(chave->abriu);
        EXPECT_TRUE(mensagens.perguntas.empty()); // the key replaces the question
        EXPECT_TRUE(mensagens.mostrou(seq::kMsgChaveInvalida));
        EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Salvo com Sucesso")));
        EXPECT_EQ(travaGravada(1), (db::Date{2024, 3, 31}));
        // The window shows the lock that stays, not the month the key did not release.
        EXPECT_EQ(w->mesTrava()->currentIndex(), 3);
        EXPECT_EQ(w->grade()->currentIndex().row(), 0);
    }
}

TEST_F(JanelaTrava, ChaveDoDiaOuMestraLiberaAVolta) {
    // Works out the key as a user would obtain it, from the number the window shows and today's
    // date. Going from March back to January then stores 31/01.
    auto chave =
        responderChave([](int desafio) { return seq::codigoLiberacaoDiario(desafio, hoje()); });
    escolher(0, 1);
    w->botaoSalvar()->click();
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Salvo com Sucesso")));
    EXPECT_EQ(travaGravada(1), (db::Date{2024, 1, 31}));

    // The window has been open since SetUp, so accepting this key shows that the setting is read
    // after the window was created. It is typed in lower case although stored in upper case, so
    // case does not count.
    sessao.dm().ini().writeString(QStringLiteral("KAVRO2013"),
                                  QStringLiteral("ChaveLiberacaoTrava"), QStringLiteral("QWERTY"));
    // A new responder is needed because the first one stopped after its single answer. This one
    // ignores the challenge, as the master key does not depend on it.
    chave = responderChave([](int) { return QStringLiteral("qwerty"); });
    escolher(0, 0);
    w->botaoSalvar()->click();
    EXPECT_FALSE(travaGravada(1));
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Trava não Utilizada."));
}

TEST_F(JanelaTrava, SemTravaEscolherSemTravaNadaPerguntaNemGrava) {
    // Entity 2 has no lock and none is chosen, so nothing would change and saving stays silent,
    // without question, key or message.
    escolher(1, 0);
    w->botaoSalvar()->click();
    EXPECT_TRUE(mensagens.perguntas.empty());
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_FALSE(travaGravada(2));
}

TEST_F(JanelaTrava, SemLinhaEscolhidaAvisa) {
    // An invalid index leaves the grid with no current row, a state the window does not open in.
    w->grade()->setCurrentIndex({});
    w->botaoSalvar()->click();
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto,
              QStringLiteral("Selecione uma entidade da lista para alterar a trava."));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(mensagens.perguntas.empty());
}

TEST_F(JanelaTrava, JanelaDaChaveMostraDesafioDataEMascara) {
    // Built directly with a fixed challenge and date so that the exact texts can be compared;
    // through the lock window the challenge has to be read from the label.
    TFrmSenhaTrava senha(4321, db::Date{2024, 5, 10}, {}, w.get());
    EXPECT_EQ(senha.rotuloDesafio()->text(),
              QStringLiteral("ID de Liberação da Trava de Sequências: 4321"));
    EXPECT_EQ(senha.rotuloData()->text(), QStringLiteral("10/05/2024"));
    EXPECT_EQ(senha.chave()->echoMode(), QLineEdit::Password);
    senha.botaoCancelar()->click();
    EXPECT_EQ(senha.result(), QDialog::Rejected);
    EXPECT_TRUE(mensagens.vistas.empty()); // cancelling is not an invalid key
}

TEST(JanelasSequencia, BotoesDaJanelaPrincipalAbremTravaEGerenciador) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{duasEntidades};
    TFrmPrincipalKAVRO principal(sessao.dm());
    principal.show();
    seq::ui::registrarJanelasSequencia(principal, sessao.dm());

    // Compares the whole caption, spaces included, so the padding in the table below has to match
    // exactly. Returns null when no button carries it.
    auto botao = [&](const QString& legenda) -> QToolButton* {
        QToolButton* achado = nullptr;
        for (auto* b : principal.findChildren<QToolButton*>())
            if (kavro::ui::legendaDe(*b) == legenda) achado = b;
        return achado;
    };
    // Two different buttons lead to the same lock window, hence the repeated title.
    const struct {
        QString legenda, titulo;
    } casos[] = {
        {QStringLiteral("Trava Atu. Seq.  "), QStringLiteral("Trava Atualização de Sequências")},
        {QStringLiteral("Trava   Sistema"), QStringLiteral("Trava Atualização de Sequências")},
        {QStringLiteral("Gerenciar Sequ. "),
         QStringLiteral("GERENCIADOR DE SEQUÊNCIAS DO SIM AM.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda.toStdString());
        QToolButton* b = botao(caso.legenda);
        ASSERT_NE(b, nullptr);
        QString aberta;
        // Writes to aberta by reference, so that variable is declared first and outlives it. The
        // title is taken before the window is closed.
        AoAbrirModal fechar([&aberta](QWidget* janela) {
            aberta = janela->windowTitle();
            janela->close();
        });
        // Returns only once the modal window has been closed, so the title is ready for the check.
        // If no window opens, aberta stays empty and the comparison fails.
        b->click();
        EXPECT_EQ(aberta, caso.titulo);
    }
}

} // namespace
