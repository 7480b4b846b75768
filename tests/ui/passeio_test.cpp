// The clerk's tour of the main window: every button of both navigation bars opens its window,
// which is closed and opened again, after every other window in turn, and the program is left
// by "Sair". A window or a focus widget used after it was freed stops the tour (and is named by
// the sanitizer build of these tests).

#include "engine/ui/frmgeraarquivos.h"
#include "engine/ui/janelaentidade.h"
#include "engine/ui/janelainconsistencia.h"
#include "modules/cadastros/ui/janelasleis.h"
#include "modules/cadastros/ui/janelasorgaos.h"
#include "modules/cadastros/ui/janelaspessoas.h"
#include "modules/contabil/ui/janelascontabil.h"
#include "modules/licitacoes/ui/janelaslicitacoes.h"
#include "modules/patrimonio/ui/janelaspatrimonio.h"
#include "modules/planejamento/ui/janelasfontes.h"
#include "modules/planejamento/ui/janelasppa.h"
#include "sequencing/ui/janelaatualizacao.h"
#include "sequencing/ui/janelassequencia.h"
#include "shell/ui/aceleradores.h"
#include "shell/ui/aparencia.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/cortes.h"
#include "tests/ui/sessaoteste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace kavro;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// Names as long as a real municipality's, so that a list too narrow for them shows.
void municipio(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO', '2024')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, CGC) VALUES "
              "(1, 'PREFEITURA MUNICIPAL DE VILA ESPERAN\xC7"
              "A DO SUL', '0001234', 1, "
              "'11.222.333/0001-81')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(2, 'C\xC2MARA', '0005678', 2)");
}

// The program's windows on their buttons, as the desktop program registers them.
void registrarComoOPrograma(TFrmPrincipalKAVRO& principal, TDM& dm) {
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"), QStringLiteral("Gerador  Mensal "),
                             [&dm](QWidget* parent) {
                                 engine::ui::TFrmGeraArquivos janela(dm, parent);
                                 janela.exec();
                             });
    principal.adicionarBotao(QStringLiteral("Gerador - SIMAM"),
                             QStringLiteral(" Log de Erros      "), [](QWidget* parent) {
                                 QMenu menu(parent);
                                 menu.addAction(QStringLiteral("Cadastros"));
                                 menu.exec(QPoint(10, 10));
                             });
    seq::ui::registrarJanelaAtualizacao(principal, dm, [](QWidget*) {});
    engine::ui::registrarJanelaEntidade(principal, dm);
    engine::ui::registrarJanelaInconsistencia(principal, dm);
    seq::ui::registrarJanelasSequencia(principal, dm);
    cadastros::ui::registrarJanelasPessoas(principal, dm);
    cadastros::ui::registrarJanelasLeis(principal, dm);
    cadastros::ui::registrarJanelasOrgaos(principal, dm);
    planejamento::ui::registrarJanelasFontes(principal, dm);
    planejamento::ui::registrarJanelasPpa(principal, dm);
    licitacoes::ui::registrarJanelasLicitacoes(principal, dm);
    patrimonio::ui::registrarJanelasPatrimonio(principal, dm);
    contabil::ui::registrarJanelasContabil(principal, dm);
}

// The room a window has on the screen (the test program's screen leaves a task bar below:
// tests/ui/aplicacao.cpp; KAVRO_TELA picks the screen's size).
QSize sala() {
    return QGuiApplication::primaryScreen()->availableSize();
}

// What a clerk would trip over in a window: larger than the screen, no visible way out, texts
// cut, a field, option or button Alt+letter does not reach, a letter two of them share, or a
// list that selects in a colour of its own.
QStringList tropecos(QWidget& janela) {
    QStringList r = kavro::test::textosCortados(janela);
    const QSize tamanho = janela.size().expandedTo(janela.minimumSizeHint());
    if (tamanho.width() > sala().width() || tamanho.height() > sala().height())
        r << QStringLiteral("%1x%2 não cabe em %3x%4")
                 .arg(tamanho.width())
                 .arg(tamanho.height())
                 .arg(sala().width())
                 .arg(sala().height());
    bool saida = false;
    for (auto* b : janela.findChildren<QAbstractButton*>()) {
        const QString t = b->text().remove('&').trimmed().toLower();
        if (b->isVisible() && (t == QLatin1String("fechar") || t == QLatin1String("sair") ||
                               t.startsWith("sair ") || t == QLatin1String("voltar") ||
                               t == QLatin1String("cancelar") || t.startsWith("fechar ")))
            saida = true;
    }
    if (!saida) r << QStringLiteral("sem botão visível para fechar");
    r << kavro::ui::faltasDeAceleradores(janela);
    // One selection colour, unless the window draws its own on purpose (a style sheet).
    for (auto* lista : janela.findChildren<QAbstractItemView*>())
        if (!lista->styleSheet().contains(QLatin1String("selection-background-color")) &&
            lista->palette().color(QPalette::Active, QPalette::Highlight) !=
                kavro::ui::corDeSelecao())
            r << QStringLiteral("seleção em outra cor: %1")
                     .arg(QLatin1String(lista->metaObject()->className()));
    return r;
}

// Closes, as a clerk would, whatever window or menu waits for the clerk: the tour goes on.
// Each modal window is looked at once before it is closed.
class Fechador {
public:
    std::map<QString, QStringList> achados; // window title -> what is wrong with it

    Fechador() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menu->close();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                // A frameless notice (a wait window) is not the clerk's to close.
                const bool aviso = modal->windowFlags().testFlag(Qt::FramelessWindowHint);
                if (!aviso && !modal->property("kavroVista").toBool()) {
                    modal->setProperty("kavroVista", true);
                    const QStringList t = tropecos(*modal);
                    // A window without a title is named by its class.
                    if (!t.isEmpty())
                        achados[modal->windowTitle().isEmpty()
                                    ? QString::fromLatin1(modal->metaObject()->className())
                                    : modal->windowTitle()] = t;
                }
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Every widget's next in the focus chain knows it as its previous: a broken chain makes Qt
// touch freed widgets when the next window takes the place of the one closed.
// Every widget of the window is in it, too: one left out still points into it, and mends its
// neighbours with stale pointers when it is freed.
bool cadeiaDeFocoInteira(QWidget& janela) {
    int n = 0;
    QSet<QWidget*> anel;
    QWidget* w = &janela;
    do {
        anel.insert(w);
        QWidget* proximo = w->nextInFocusChain();
        if (proximo->previousInFocusChain() != w || ++n > 100000) return false;
        w = proximo;
    } while (w != &janela);
    bool inteira = true;
    for (QWidget* c : janela.findChildren<QWidget*>())
        if (c->window() == &janela && !anel.contains(c)) {
            std::fprintf(stderr, "fora da cadeia: %s %s (pai %s)\n", c->metaObject()->className(),
                         qPrintable(c->objectName()), c->parentWidget()->metaObject()->className());
            inteira = false;
        }
    return inteira;
}

void liberarPendentes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Passeio : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{municipio};
    TFrmPrincipalKAVRO w{sessao.dm()};
    std::vector<QToolButton*> botoes;

    void SetUp() override {
        registrarComoOPrograma(w, sessao.dm());
        w.resize(1366, 740);
        w.show();
        for (auto* barra : barras())
            for (int i = 0; i < barra->count(); ++i)
                for (auto* b : barra->widget(i)->findChildren<QToolButton*>())
                    botoes.push_back(b);
    }

    // The navigation bars of "SIM-AM" and "SIM-PCA".
    std::vector<QToolBox*> barras() {
        std::vector<QToolBox*> r;
        for (int p = 0; p < w.paginas()->count(); ++p)
            r.push_back(w.paginas()->widget(p)->findChild<QToolBox*>());
        return r;
    }

    // Opens the button's window the way the clerk does: its page and group first.
    void abrir(QToolButton* b) {
        for (int p = 0; p < w.paginas()->count(); ++p)
            if (w.paginas()->widget(p)->isAncestorOf(b)) w.paginas()->setCurrentIndex(p);
        for (auto* barra : barras())
            for (int i = 0; i < barra->count(); ++i)
                if (barra->widget(i)->isAncestorOf(b)) barra->setCurrentIndex(i);
        b->click(); // a modal window is closed by the Fechador before this returns
        liberarPendentes();
        ASSERT_TRUE(cadeiaDeFocoInteira(w)) << "after opening " << nome(b);
        // The clerk works in the inner window: the focus is in one of its fields when it closes.
        if (QWidget* interna = w.janelaInterna()) {
            QApplication::setActiveWindow(&w);
            for (auto* campo : interna->findChildren<QWidget*>())
                if (campo->isVisible() && campo->isEnabled() &&
                    (campo->focusPolicy() & Qt::ClickFocus)) {
                    campo->setFocus(Qt::MouseFocusReason);
                    break;
                }
            liberarPendentes();
        }
    }

    // Closes the inner window by its own way out ('propria') or by the main "Sair".
    void fechar(bool propria) {
        QPointer<QWidget> interna = w.janelaInterna();
        if (!interna) return;
        if (propria)
            interna->close();
        else
            w.sair();
        liberarPendentes();
        ASSERT_TRUE(interna.isNull()) << "a closed inner window stays alive";
        ASSERT_TRUE(cadeiaDeFocoInteira(w)) << "after closing";
        EXPECT_EQ(w.janelaInterna(), nullptr);
        EXPECT_TRUE(w.fundo()->isVisible());
    }

    std::string nome(QToolButton* b) { return kavro::ui::legendaDe(*b).simplified().toStdString(); }
};

// Every window fits the screen (1366x768; the other sizes of tests/ui/CMakeLists.txt in runs
// of their own), leaves the main window within it, shows a way out, and can be worked with
// Alt+letter.
TEST_F(Passeio, CadaJanelaCabeNaTelaETemComoFechar) {
    Fechador fechador;
    for (auto* b : botoes) {
        // The main window fills the screen, as the clerk keeps it, whatever the window before.
        w.resize(sala());
        abrir(b);
        if (HasFatalFailure()) return;
        if (QWidget* interna = w.janelaInterna()) {
            QStringList t = tropecos(*interna);
            // Alt+letter answers in the main window around the inner one too.
            for (const QString& f : kavro::ui::faltasDeAceleradores(w))
                if (!t.contains(f)) t << f;
            t.removeAll(QStringLiteral("sem botão visível para fechar")); // "Sair" closes it
            if (w.minimumSizeHint().width() > sala().width() || w.width() > sala().width())
                t << QStringLiteral("alarga a janela principal para %1")
                         .arg(std::max(w.width(), w.minimumSizeHint().width()));
            if (!t.isEmpty()) fechador.achados[interna->windowTitle()] = t;
            fechar(false);
        }
    }
    QString lista;
    for (const auto& [titulo, t] : fechador.achados)
        lista += titulo + QStringLiteral(": ") + t.join(QStringLiteral("; ")) + '\n';
    EXPECT_TRUE(fechador.achados.empty()) << lista.toStdString();
}

TEST_F(Passeio, CadaJanelaAbreFechaEReabreDepoisDeCadaOutraESaiPorSair) {
    // Both pages' bars hold the program's buttons (the generator's group and "Configurações"
    // of "SIM-PCA" among them).
    ASSERT_GE(botoes.size(), 20u);
    const Fechador fechador;
    for (std::size_t a = 0; a < botoes.size(); ++a) {
        for (std::size_t b = 0; b < botoes.size(); ++b) {
            SCOPED_TRACE(nome(botoes[a]) + " -> " + nome(botoes[b]));
            abrir(botoes[a]);
            fechar((a + b) % 2 == 0);
            if (HasFatalFailure()) return;
            abrir(botoes[b]);
            if (HasFatalFailure()) return;
            abrir(botoes[a]); // over the window still open
            fechar((a + b) % 2 == 1);
            if (HasFatalFailure()) return;
        }
    }
    // Leaving: "Sair" closes what is open, then asks, and "Sim" ends the program.
    abrir(botoes.front());
    mensagens.respostas = {true};
    w.sair();
    w.sair();
    liberarPendentes();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
