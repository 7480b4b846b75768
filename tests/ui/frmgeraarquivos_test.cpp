/*
 * Drives the generator window through its own widgets and compares the result with the catalogue,
 * the files on disk and the recorded messages. The fixture seeds two entities and opens the window
 * over a parent widget; two tests build their own session instead, one to pass in a layout
 * registry and one to add an entity without a code. Expected ticks are computed from the
 * catalogue, so they follow it when files are added. Tests of a run call gerarArquivos(), which
 * returns once the run has ended, and only then read the grid, the generator's list, the buttons
 * and the last message.
 */
#include "engine/catalogo.h"
#include "engine/remessa.h"
#include "engine/ui/frmgeraarquivos.h"
#include "engine/ui/frmvalidacao.h"
#include "engine/ui/modeloarquivos.h"
#include "engine/visualizadorlog.h"
#include "tests/ui/cortes.h"
#include "tests/ui/sessaoteste.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace kavro;
using namespace kavro::engine;
using engine::ui::TFrmGeraArquivos;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// The names are written as Windows-1252 bytes, \xCD for Í and \xE2 for â, while the window must
// show "CÂMARA". A hex escape takes in every hex digit after it, so a letter from A to F directly
// behind one would need the literal split. Entity 1 is of type 1 and entity 2 of type 2, which
// decides the ticks expected for each.
void entidadesPadrao(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'MUNIC\xCDPIO TESTE', '2024')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(1, 'Prefeitura', '0001234', 1)");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(2, 'C\xE2mara', '0005678', 2)");
}

// Returns the names of the ticked files. caixa() gives null for a file without a box, so the
// pointer is tested before its state is read.
std::set<std::string> marcadas(const TFrmGeraArquivos& w) {
    std::set<std::string> r;
    for (const auto& a : catalogo::arquivos())
        if (auto* c = w.caixa(a.nome); c && c->isChecked()) r.emplace(a.nome);
    return r;
}

// Copying the catalogue's answer into a set lets it be compared with marcadas() whatever the order
// of the names.
std::set<std::string> esperadas(catalogo::TipoRemessa tipo, int tipoEntidade) {
    std::set<std::string> r;
    for (auto n : catalogo::caixasMarcadas(tipo, tipoEntidade))
        r.emplace(n);
    return r;
}

// Counts the files that have a box, which is the number caixasMarcadas() must reach when
// everything is ticked.
int caixasNoCatalogo() {
    int n = 0;
    for (const auto& a : catalogo::arquivos())
        n += a.temCaixa() ? 1 : 0;
    return n;
}

// The window is declared last so that it is destroyed first, while its parent and the session
// still exist. A Qt parent deletes its children, so with principal destroyed earlier the
// unique_ptr would delete the window a second time.
struct GeradorJanela : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{entidadesPadrao};
    QWidget principal; // stands for the main window that opens the generator
    std::unique_ptr<TFrmGeraArquivos> w;

    void SetUp() override {
        principal.show();
        w = std::make_unique<TFrmGeraArquivos>(sessao.dm(), &principal);
        w->show();
    }
};

TEST_F(GeradorJanela, AbreComEntidadesJaneiroEMensalMarcandoTudo) {
    ASSERT_EQ(w->entidade()->count(), 2);
    EXPECT_EQ(w->entidade()->itemText(0), QStringLiteral("001 - PREFEITURA"));
    EXPECT_EQ(w->entidade()->itemText(1), QStringLiteral("002 - CÂMARA"));
    EXPECT_EQ(w->mes()->currentText(), QStringLiteral("01 - Janeiro "));
    EXPECT_TRUE(w->remessaMensal()->isChecked());
    EXPECT_EQ(w->caixasMarcadas(), caixasNoCatalogo());
    // The "mark all" box starts unchecked although every file is ticked: it does not mirror the
    // state of the file boxes. Other tests depend on this when they click it.
    EXPECT_FALSE(w->marcarTodos()->isChecked());
    EXPECT_TRUE(w->pastasAutomaticas()->isChecked());
    EXPECT_TRUE(w->botaoLog()->isHidden());
    EXPECT_TRUE(mensagens.vistas.empty());
}

// The file choice shows every file's whole caption, on every sheet, from the window's own
// size on the test's screen (1366x768, and 1024x768 in a run of its own, where the longest
// captions take two lines) to a wide screen: the sheets scroll downwards only; a wide window
// puts the modules side by side.
TEST_F(GeradorJanela, SelecaoMostraCadaLegendaInteira) {
    // The opening size is kept before the loop resizes the window, so that it can be measured as
    // one of the three cases.
    const QSize propria = w->size();
    w->paginas()->setCurrentIndex(1);
    auto* abas = w->paginas()->widget(1)->findChild<QTabWidget*>();
    ASSERT_NE(abas, nullptr);
    for (const QSize tamanho : {propria, QSize(1280, 700), QSize(1900, 1000)}) {
        SCOPED_TRACE(tamanho.width());
        w->resize(tamanho);
        for (int i = 0; i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            // Resizing and changing the sheet post layout events; they must be handled before
            // scroll bars and texts are measured, or the old geometry would be checked.
            QCoreApplication::processEvents();
            auto* area = qobject_cast<QScrollArea*>(abas->widget(i));
            ASSERT_NE(area, nullptr);
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                << abas->tabText(i).toStdString();
            EXPECT_EQ(kavro::test::textosCortados(*area), QStringList())
                << abas->tabText(i).toStdString();
        }
    }
    // On a wide screen the first sheet's two modules stand side by side.
    abas->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // The window still has the last size of the loop, 1900 by 1000, so the first two groups must
    // start at the same height.
    const auto caixas = abas->widget(0)->findChildren<QGroupBox*>();
    ASSERT_GE(caixas.size(), 2);
    EXPECT_EQ(caixas[0]->y(), caixas[1]->y());
}

TEST_F(GeradorJanela, EntidadeTipo2DesmarcaOsArquivosQueNaoLheCabem) {
    w->entidade()->setCurrentIndex(1);
    // Monthly is already the checked button, but click() still emits clicked(). The ticks are read
    // after this step, with the entity of type 2 selected.
    w->remessaMensal()->click();
    EXPECT_EQ(marcadas(*w), esperadas(catalogo::TipoRemessa::Mensal, 2));
    int naoTipo2 = 0;
    for (const auto& a : catalogo::arquivos())
        if (a.temCaixa() && a.naoTipo2) {
            ++naoTipo2;
            EXPECT_FALSE(w->caixa(a.nome)->isChecked()) << a.nome;
        }
    // Without this check the loop above would prove nothing if the catalogue had no file barred to
    // type 2.
    EXPECT_GT(naoTipo2, 0);
    EXPECT_EQ(w->caixasMarcadas(), caixasNoCatalogo() - naoTipo2);
}

TEST_F(GeradorJanela, AberturaRespondidaNaoVoltaParaAMensal) {
    mensagens.respostas = {false};
    w->remessaAbertura()->click();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(
        mensagens.perguntas[0],
        QStringLiteral("Deseja marcar somente os arquivos da remessa \"Abertura de Exercício\"?"));
    // The click itself has already moved the radio button to the opening remittance, so answering
    // No must put the monthly choice back, with its ticks and the free month.
    EXPECT_TRUE(w->remessaMensal()->isChecked());
    EXPECT_EQ(w->caixasMarcadas(), caixasNoCatalogo());
    EXPECT_TRUE(w->mes()->isEnabled());
}

TEST_F(GeradorJanela, AberturaEEncerramentoTravamMesEPacote) {
    // The button is held as a pointer to the window's getter, so both remittances go through the
    // same steps. The month is a zero-based index: 0 for January, 11 for December.
    struct Caso {
        QRadioButton* (TFrmGeraArquivos::*botao)() const;
        catalogo::TipoRemessa tipo;
        int mes;
    };
    for (const Caso& c :
         {Caso{&TFrmGeraArquivos::remessaAbertura, catalogo::TipoRemessa::Abertura, 0},
          Caso{&TFrmGeraArquivos::remessaEncerramento, catalogo::TipoRemessa::Encerramento, 11}}) {
        // June is selected first in each round so that the jump to the locked month can be seen;
        // the opening remittance expects index 0, which is also where the window starts.
        w->mes()->setCurrentIndex(5);
        mensagens.respostas = {true};
        ((*w).*c.botao)()->click();
        EXPECT_EQ(marcadas(*w), esperadas(c.tipo, 1));
        EXPECT_EQ(w->mes()->currentIndex(), c.mes);
        EXPECT_FALSE(w->mes()->isEnabled());
        EXPECT_EQ(w->tipoPacote()->currentText(), QStringLiteral("ENVIO NORMAL"));
        EXPECT_FALSE(w->tipoPacote()->isEnabled());
        // Returning to monthly must undo the locks and tick everything again, which also gives the
        // next round a full starting state.
        w->remessaMensal()->click();
        EXPECT_TRUE(w->mes()->isEnabled());
        EXPECT_TRUE(w->tipoPacote()->isEnabled());
        EXPECT_EQ(w->caixasMarcadas(), caixasNoCatalogo());
    }
    EXPECT_EQ(w->mes()->itemText(11), QStringLiteral("12 - Dezembro"));
    // Holds when the file is ticked and also when it has no box at all; it fails only for a box
    // that exists and is clear.
    EXPECT_TRUE(marcadas(*w).count("DiarioContabilidade") == 1 ||
                w->caixa("DiarioContabilidade") == nullptr);
}

TEST_F(GeradorJanela, ReenvioDeLicitacaoLimpaAsRemessasEVoltaAoNormal) {
    w->tipoPacote()->setCurrentIndex(1);
    EXPECT_EQ(marcadas(*w), esperadas(catalogo::TipoRemessa::Reenvio, 1));
    // A resend belongs to none of the three remittances, so all the buttons must be off together.
    // Qt normally keeps one button of an exclusive group checked, which makes this state worth
    // checking.
    for (auto* b : {w->remessaMensal(), w->remessaAbertura(), w->remessaEncerramento()}) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    // Going back to the normal package must restore a choice, since none of the buttons was left
    // checked.
    w->tipoPacote()->setCurrentIndex(0);
    EXPECT_TRUE(w->remessaMensal()->isChecked());
    EXPECT_TRUE(w->remessaAbertura()->isEnabled());
    EXPECT_EQ(w->caixasMarcadas(), caixasNoCatalogo());
}

TEST_F(GeradorJanela, CaixaDeGrupoEMarcarTodos) {
    const auto& cad = catalogo::modulo(catalogo::Modulo::Cadastros);
    QCheckBox* grupo = w->caixaGrupo(cad.tag);
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->text(), cad.grupo);
    grupo->click(); // checked at start: clears the module
    for (const auto& a : catalogo::arquivosDoModulo(catalogo::Modulo::Cadastros))
        if (a.temCaixa()) {
            EXPECT_FALSE(w->caixa(a.nome)->isChecked()) << a.nome;
        }
    // Clearing one module by its group box must not reach the files of another.
    for (const auto& a : catalogo::arquivosDoModulo(catalogo::Modulo::Contabil))
        if (a.temCaixa()) {
            EXPECT_TRUE(w->caixa(a.nome)->isChecked()) << a.nome;
        }

    // The first click turns the box on and brings back the files cleared through the group; the
    // second turns it off and clears them all.
    w->marcarTodos()->click();
    EXPECT_EQ(w->caixasMarcadas(), caixasNoCatalogo());
    w->marcarTodos()->click();
    EXPECT_EQ(w->caixasMarcadas(), 0);
    // The automatic folder option is a check box too, but it is not a file and must survive the
    // clearing.
    EXPECT_TRUE(w->pastasAutomaticas()->isChecked());
}

TEST_F(GeradorJanela, PesquisaIgnoraAcentosECaixaEContaOcorrencias) {
    int esperado = 0;
    // Only files with a visible box count, and captions are compared in capitals, so the expected
    // number follows the catalogue instead of being fixed here.
    for (const auto& a : catalogo::arquivos())
        if (a.caixa == catalogo::Caixa::Visivel &&
            catalogo::legenda(a).toUpper().contains(QStringLiteral("LICITA")))
            ++esperado;
    ASSERT_GT(esperado, 0);
    // Both spellings must find the same number: one differs from the captions in case, the other
    // has an accent added.
    for (const QString& texto : {QStringLiteral("licita"), QStringLiteral("LÍCITA")}) {
        w->pesquisa()->setText(texto);
        EXPECT_FALSE(w->ocorrencias()->isHidden());
        EXPECT_EQ(w->ocorrencias()->text(), QString::number(esperado) + " Ocorrências")
            << texto.toStdString();
    }
    w->pesquisa()->setText(QStringLiteral("zzzz nada"));
    // A search that finds nothing still shows its zero; emptying the field is what hides the
    // counter.
    EXPECT_EQ(w->ocorrencias()->text(), QStringLiteral("0 Ocorrências"));
    w->pesquisa()->clear();
    EXPECT_TRUE(w->ocorrencias()->isHidden());
}

TEST_F(GeradorJanela, PastaAutomaticaSegueEntidadeEMesEAManualFica) {
    const QString servidor = sessao.dm().VarLocalServidor;
    EXPECT_EQ(w->pasta()->text(), pastaAutomatica(servidor, 1, "2024", 1));
    EXPECT_TRUE(QDir(w->pasta()->text()).exists());
    // The list index starts at 0 and the month in the path at 1, so index 2 must give the folder
    // of month 3.
    w->mes()->setCurrentIndex(2);
    EXPECT_EQ(w->pasta()->text(), pastaAutomatica(servidor, 1, "2024", 3));
    w->entidade()->setCurrentIndex(1);
    EXPECT_EQ(w->pasta()->text(), pastaAutomatica(servidor, 2, "2024", 3));

    // With the option off, a change of month must leave the typed path alone.
    w->pastasAutomaticas()->setChecked(false);
    const QString manual = QString::fromStdString(sessao.pasta()) + "/manual/";
    w->pasta()->setText(manual);
    w->mes()->setCurrentIndex(4);
    EXPECT_EQ(w->pasta()->text(), manual);

    w->close(); // keeps the manual choice in the configuration
    const IniFile ini = IniFile::open(sessao.ini());
    EXPECT_EQ(ini.readString("KAVRO2013", "PASTAAUTOMATICA"), QStringLiteral("N"));
    EXPECT_EQ(ini.readString("KAVRO2013", "PASTACAMINHO"), manual);

    // A second window on the same session shows that the saved choice is read back at opening, not
    // merely written to the file.
    TFrmGeraArquivos outra(sessao.dm());
    outra.show();
    EXPECT_FALSE(outra.pastasAutomaticas()->isChecked());
    EXPECT_EQ(outra.pasta()->text(), manual);
}

TEST_F(GeradorJanela, GeracaoPreencheAGradeEAvisaOFim) {
    w->gerarArquivos();
    EXPECT_FALSE(w->executando());
    const auto& lista = w->gerador().CdsArquivos();
    ASSERT_FALSE(lista.empty());
    QAbstractItemModel* m = w->grade()->model();
    ASSERT_EQ(m->rowCount(), static_cast<int>(lista.size()));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tipo de Arquivo"));
    // Before any sorting, row 0 of the grid is the first entry of the generator's list. This is
    // why the sort is tested at the end.
    EXPECT_EQ(m->index(0, 1).data().toString(), lista.front().ARQUIVO);
    ASSERT_FALSE(mensagens.vistas.empty());
    const QString fim = mensagens.vistas.back().texto;
    // Whether the run has errors depends on the data and on the generators present, so each
    // outcome is checked against its own message and its own state of the log button.
    if (w->gerador().existeErro()) {
        // Followed by the count of the selected files without a generator, when any.
        EXPECT_TRUE(fim.startsWith(QStringLiteral("Arquivo(s) gerado(s) com erro(s)! \rVerifique "
                                                  "o relatório de Log de erros.")))
            << fim.toStdString();
        EXPECT_FALSE(w->botaoLog()->isHidden());
        // Only the modules whose saved log holds findings are marked in the menu.
        const auto& entradas = entradasLog();
        const auto acoes = w->botaoLog()->menu()->actions();
        ASSERT_EQ(acoes.size(), static_cast<qsizetype>(entradas.size()));
        int marcadas = 0;
        // Menu actions and log entries are matched by position, so both must keep the same order
        // and size. The log is declared inside the loop to start empty for each module.
        for (qsizetype i = 0; i < acoes.size(); ++i) {
            LogErros log;
            const bool comErros =
                carregarLog(sessao.dm().config().dataFolder(), entradas[static_cast<size_t>(i)],
                            log) == EstadoLog::ComErros;
            EXPECT_EQ(acoes[i]->font().bold(), comErros) << acoes[i]->text().toStdString();
            marcadas += comErros ? 1 : 0;
        }
        EXPECT_GT(marcadas, 0);
        EXPECT_LT(marcadas, acoes.size()) << "a module that ran clean is not marked";
    } else {
        const bool faltam = std::any_of(lista.begin(), lista.end(),
                                        [](const auto& r) { return r.STATUS == kNaoImplementado; });
        if (faltam) {
            EXPECT_TRUE(
                fim.endsWith(QStringLiteral("Os demais arquivos foram gerados com sucesso.")))
                << fim.toStdString();
        } else {
            EXPECT_EQ(fim, QStringLiteral("Arquivos gerados com sucesso."));
        }
        EXPECT_TRUE(w->botaoLog()->isHidden());
    }
    // A file without records is still written, so both states require it on disk. The path is
    // joined directly to the name, so the folder text must end with a separator.
    for (const auto& r : lista)
        if (r.STATUS == kGerado || r.STATUS == kSemRegistros) {
            EXPECT_TRUE(QFile::exists(w->pasta()->text() + r.ARQUIVO)) << r.ARQUIVO.toStdString();
        }

    // Clicking a title sorts by that column.
    w->grade()->sortByColumn(engine::ui::ModeloArquivos::Arquivo, Qt::DescendingOrder);
    QStringList nomes;
    for (int i = 0; i < m->rowCount(); ++i)
        nomes << m->index(i, 1).data().toString();
    QStringList ordenados = nomes;
    // Sorting the names separately in descending order gives the sequence that the grid must
    // already show.
    std::sort(ordenados.begin(), ordenados.end(), std::greater<>());
    EXPECT_EQ(nomes, ordenados);
    EXPECT_TRUE(w->botaoGerar()->isEnabled());
}

TEST_F(GeradorJanela, CancelarDuranteAGeracao) {
    QTimer insistente;
    insistente.setInterval(0);
    bool soCancelarVivo = false;
    // A timer with interval 0 fires each time the run lets Qt handle events, which is the only
    // moment a click can arrive during gerarArquivos(). Ticks outside a run are ignored.
    QObject::connect(&insistente, &QTimer::timeout, [&] {
        if (!w->executando()) return;
        // The state is read before the click, because cancelling may change it. Each tick during
        // the run overwrites the value, so the final check sees the last one.
        soCancelarVivo = w->botaoCancelar()->isEnabled() && !w->botaoGerar()->isEnabled() &&
                         !w->entidade()->isEnabled();
        w->botaoCancelar()->click();
    });
    insistente.start();
    w->gerarArquivos();
    insistente.stop();
    EXPECT_TRUE(soCancelarVivo);
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Progresso Cancelado")));
    EXPECT_TRUE(w->botaoGerar()->isEnabled());
    EXPECT_TRUE(w->isVisible()); // cancelling a run does not close the window
    // A list shorter than the catalogue shows that the run stopped on the way.
    EXPECT_LT(w->gerador().CdsArquivos().size(), catalogo::arquivos().size());
}

// Files without a generator never pass for generated: their rows say "Não implementado" under
// their own legend entry and the end message counts them; a file the court always receives
// empty says so.
TEST(GeradorJanelaNaoImplementados, LinhasLegendaEMensagemFinal) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(entidadesPadrao);
    // Declared before the window that receives it, so the registry is destroyed after the window.
    RegistroLayouts layouts; // "Orgao" always empty; every other file without a generator
    layouts.registrar(Layout{.nome = "Orgao", .sempreVazio = true});
    QWidget principal;
    principal.show();
    TFrmGeraArquivos w(sessao.dm(), layouts, &principal);
    w.show();
    // The box opens unchecked while the files are ticked, so setting it to false at once would
    // change nothing and emit no signal. Turning it on first makes the second call a real change
    // that clears every file.
    w.marcarTodos()->setChecked(true);
    w.marcarTodos()->setChecked(false);
    for (const char* nome : {"Orgao", "Unidade", "ProgramaLOA"})
        w.caixa(nome)->setChecked(true);
    w.gerarArquivos();

    QAbstractItemModel* m = w.grade()->model();
    // Rows are found by the name under UserRole, because the displayed text may carry a suffix:
    // "Orgao.txt" is shown as "Orgao.txt (sempre vazio)". A file missing from the grid makes at()
    // throw in the lambda below.
    std::map<QString, int> linha;
    for (int i = 0; i < m->rowCount(); ++i)
        linha[m->index(i, engine::ui::ModeloArquivos::Arquivo).data(Qt::UserRole).toString()] = i;
    auto texto = [&](const char* arquivo, int coluna) {
        return m->index(linha.at(QString::fromLatin1(arquivo)), coluna).data().toString();
    };
    using C = engine::ui::ModeloArquivos;
    for (const char* nome : {"Unidade.txt", "ProgramaLOA.txt"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(texto(nome, C::Data), QStringLiteral("Não implementado"));
        EXPECT_EQ(texto(nome, C::Linhas), QString());
        EXPECT_EQ(texto(nome, C::Tamanho), QString()); // no "0 Kb" for a file never written
        EXPECT_FALSE(QFile::exists(w.pasta()->text() + QString::fromLatin1(nome)));
    }
    EXPECT_EQ(texto("Orgao.txt", C::Arquivo), QStringLiteral("Orgao.txt (sempre vazio)"));
    // A written file with no lines shows "0", unlike the blank cells of a file that was never
    // written.
    EXPECT_EQ(texto("Orgao.txt", C::Linhas), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(w.pasta()->text() + "Orgao.txt"));

    // The grey mark of those rows has its entry in the legend.
    bool legenda = false;
    // Grid cells are not labels, so the same words in the rows cannot satisfy this search; the
    // legend entry must also be visible.
    for (auto* l : w.findChildren<QLabel*>())
        legenda = legenda || (l->text() == QStringLiteral("Não implementado") && l->isVisible());
    EXPECT_TRUE(legenda);

    ASSERT_FALSE(mensagens.vistas.empty());
    const auto& fim = mensagens.vistas.back();
    EXPECT_EQ(fim.tipo, MessageKind::Warning);
    // The two ticked here and the files every remittance carries, none written yet here.
    const auto& lista = w.gerador().CdsArquivos();
    const auto faltam = std::count_if(lista.begin(), lista.end(),
                                      [](const auto& r) { return r.STATUS == kNaoImplementado; });
    // "Orgao" is the one row with a layout, so every other row must be counted as missing.
    EXPECT_EQ(faltam, m->rowCount() - 1);
    EXPECT_EQ(fim.texto, QString::number(faltam) +
                             QStringLiteral(" arquivos selecionados não estão implementados: não "
                                            "foram gerados e não fazem parte da remessa (\"Não "
                                            "implementado\" na lista).\rOs demais arquivos "
                                            "foram gerados com sucesso."));
}

// The files a run replaces are kept beside the folder, and the end message says where.
TEST_F(GeradorJanela, SegundaGeracaoGuardaOsAnterioresEDizOnde) {
    // The automatic folder is turned off so that the run writes where the old file has been
    // placed.
    w->pastasAutomaticas()->setChecked(false);
    const QString pasta = QString::fromStdString(sessao.pasta()) + "/remessa/202401/";
    QDir().mkpath(pasta);
    QFile velho(pasta + "Orgao.txt");
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("enviado antes\r\n");
    velho.close();
    w->pasta()->setText(pasta);
    w->gerarArquivos();
    ASSERT_FALSE(mensagens.vistas.empty());
    const QString fim = mensagens.vistas.back().texto;
    const QString aviso =
        QStringLiteral("Os arquivos anteriores desta pasta foram guardados em:\r");
    ASSERT_TRUE(fim.contains(aviso)) << fim.toStdString();
    // Takes everything after the notice up to the end of the message, so the path must come last,
    // with no text behind it.
    const QString guardada = fim.mid(fim.indexOf(aviso) + aviso.size());
    // The copy goes to a sibling of the output folder, not inside it. Only the start of the name
    // is compared, since the rest is left to the run.
    EXPECT_TRUE(
        guardada.startsWith(QString::fromStdString(sessao.pasta()) + "/remessa/202401_anterior_"))
        << guardada.toStdString();
    // The old content, byte for byte, shows that the file was kept before the run wrote its own
    // "Orgao.txt".
    QFile copia(guardada + "/Orgao.txt");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("enviado antes\r\n"));
}

// A run that cannot write shows our message with its accents, not as Windows-1252 bytes.
TEST_F(GeradorJanela, FalhaNaPastaDeSaidaMostraOsAcentos) {
    w->pastasAutomaticas()->setChecked(false);
    const QString arquivo = QString::fromStdString(sessao.pasta()) + "/Saída";
    QFile ocupa(arquivo);
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly)); // a file where the folder should be
    ocupa.close();
    // The trailing slash asks for a folder at a path already taken by a file, so it cannot be
    // created and the run has to fail.
    w->pasta()->setText(arquivo + "/");
    w->gerarArquivos();
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Não é possível gravar na pasta de saída: ") +
                                  arquivo + "/"));
    // A failed run must also give the controls back, or the user could not choose another folder
    // and try again.
    EXPECT_TRUE(w->botaoGerar()->isEnabled());
}

TEST(GeradorJanelaEntidades, EntidadeSemCodigoDoTceAvisaEInterrompeALista) {
    MensagensGravadas mensagens;
    // Two entities are added after the standard ones: FUNDO with an empty code and INSTITUTO with
    // a valid one. They must be in the bank before the window opens, as it reads the list then.
    SessaoTeste sessao([](db::Connection& c) {
        entidadesPadrao(c);
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                  "(3, 'FUNDO', '', 1)");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                  "(4, 'INSTITUTO', '0009999', 1)");
    });
    TFrmGeraArquivos w(sessao.dm());
    w.show();
    // The list ends at FUNDO, so INSTITUTO is left out despite its code: 2 of the 4 entities
    // remain, and there is a single warning.
    EXPECT_EQ(w.entidade()->count(), 2);
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].texto,
              QStringLiteral("A entidade FUNDO não possui código do TCE informado em seu cadastro. "
                             "\r Verifique em Parâmetros, Config. da Entidade!"));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Atenção"));
}

} // namespace

// After a run, "&Validar" checks the folder before the upload: a file edited afterwards is named
// in the findings window, which lists one finding per line.
TEST_F(GeradorJanela, ValidarAposAGeracaoApontaArquivoAlterado) {
    EXPECT_TRUE(w->botaoValidar()->isHidden());
    w->gerarArquivos();
    ASSERT_FALSE(w->botaoValidar()->isHidden());
    EXPECT_TRUE(QFile::exists(w->gerador().pasta() + "RESUMO.TXT"));
    QString alterado;
    // Only files really written can be edited afterwards; the loop keeps the last of them, and the
    // next check stops the test if there was none.
    for (const auto& r : w->gerador().CdsArquivos())
        if (r.STATUS == kGerado || r.STATUS == kSemRegistros) alterado = r.ARQUIVO;
    ASSERT_FALSE(alterado.isEmpty());
    QFile f(w->gerador().pasta() + alterado);
    // Append keeps the generated content and adds a line, so the file still exists but no longer
    // agrees with the summary written by the run.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("editado\r\n");
    f.close();

    w->botaoValidar()->click();
    // The click returns with the findings window still open, so it does not block its caller, and
    // it is found as a child of the generator window.
    auto* janela = w->findChild<engine::ui::TFrmValidacao*>();
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    QStringList itens;
    for (int i = 0; i < janela->lista()->count(); ++i)
        itens << janela->lista()->item(i)->text();
    EXPECT_TRUE(itens.contains(alterado + ": o conteúdo não confere com o resumo: o arquivo foi "
                                          "alterado depois da geração"))
        << itens.join('\n').toStdString();
    EXPECT_TRUE(janela->resumo()->text().endsWith(QStringLiteral("Corrija antes de enviar.")));
    janela->close();
}
