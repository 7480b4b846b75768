/*
 * Drives the window that numbers records in date order, over a database seeded anew for each test.
 * Most tests share one fixture: extra rows or a lock go in first, abrir() then opens the window,
 * and the test works its boxes, month and entity. A run is judged by three things: the result of
 * executar(), the recorded message texts, and the numbers read back through the session's own
 * connection. Two tests stand outside the fixture, one for an extra seed and one to reach the
 * window through the main window's button.
 */
#include "sequencing/atualiza.h"
#include "sequencing/registro.h"
#include "sequencing/trava.h"
#include "sequencing/ui/frmatualizaviewliq.h"
#include "sequencing/ui/janelaatualizacao.h"
#include "sequencing/ui/relatorioajuda.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/ui/cortes.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace kavro;
using kavro::seq::FimExecucao;
using kavro::seq::Item;
using kavro::seq::ui::TFrmAtualizaViewliq;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

// Readable failures (internal: other test files may print these types their own way).
static void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}
namespace kavro::seq {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// LinhaSeq. A failing comparison then shows a row as 9101/2024/01/LIQUIDACAO=2 instead of raw
// bytes.
static void PrintTo(const LinhaSeq& l, std::ostream* os) {
    *os << l.idpessoa << "/" << l.ano << "/" << l.mes << "/" << l.tabela << "=" << l.ultseq;
}
} // namespace kavro::seq

namespace {

// Settlements of the city hall:
// two in January (commitments 7 and 3 on the same day), one in April; one of the chamber.
void prefeituraComLiquidacoes(db::Connection& c) {
    c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, CGC) VALUES "
              "(0, 'MUNIC\xCDPIO TESTE', '2024', '76.000.000/0001-00')");
    // The code is stored with leading zeros, while the register is read back under "9101" without
    // them.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(1, 'PREFEITURA', '0009101', 1)");
    // C2 is the single byte for the accented letter, and the window must show it as CÂMARA. The
    // escape ends there because M is not a hex digit.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(2, 'C\xC2MARA', '0009102', 2)");
    // These two rows tie commitments to entities: FICHA 1 belongs to entity 1 and FICHA 4 to
    // entity 2.
    c.execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
              "(1, 1, 'N', NULL, 'N')");
    c.execute("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
              "(4, 2, 'N', NULL, 'N')");
    // Each triple is key, FICHA and commitment number. Keys 10 and 11 carry numbers 7 and 3, so
    // ordering by key and ordering by commitment number give opposite results, and a test can tell
    // them apart.
    const std::array<std::array<int, 3>, 3> empenhos{{{10, 1, 7}, {11, 1, 3}, {13, 4, 2}}};
    for (const auto& [pkemp, ficha, nempg] : empenhos)
        c.execute("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM) VALUES "
                  "(?, ?, ?, '2024-01-02', 1000, 'OR')",
                  {db::param(pkemp), db::param(ficha), db::param(nempg)});
    // This row and the next share a date, so the date alone cannot order them and the commitment
    // number has to break the tie.
    c.execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES "
              "(10, 1, '2024-01-10', 100)");
    c.execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES "
              "(11, 1, '2024-01-10', 100)");
    c.execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES "
              "(10, 2, '2024-04-05', 100)");
    // The chamber's row is earlier than both January rows of the city hall. If a run for the city
    // hall failed to filter by entity, this row would enter its series and shift the numbers.
    c.execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES "
              "(13, 1, '2024-01-03', 100)");
}

// Holds the two arguments of one call to the report callback, so a test can look at a report
// without printing it.
struct Relatorio {
    QString titulo;
    QStringList linhas;
};

// Member order matters here. The window is declared after its parent and so is destroyed first,
// detaching itself from it. In the other order the parent would delete its child and the
// unique_ptr would delete it again.
struct JanelaAtualizacao : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{prefeituraComLiquidacoes};
    QWidget principal;
    std::unique_ptr<TFrmAtualizaViewliq> w;
    std::vector<Relatorio> relatorios;

    // Call this after any extra seeding, because the window reads the entities, the lock and the
    // payment shares while opening.
    void abrir() {
        principal.show();
        w = std::make_unique<TFrmAtualizaViewliq>(sessao.dm(), &principal);
        // The callback is replaced between construction and show(), since the payment share check
        // reports during show(). Set any later, it would miss that report.
        w->dmAtualiza().imprimirRelatorio = [this](const QString& t, const QStringList& l) {
            relatorios.push_back({t, l});
        };
        w->show();
    }
    std::shared_ptr<db::Connection> conexao() { return sessao.dm().Conexao(); }
    // Locks entity 1 only, up to the end of March. The chamber keeps no lock, which lets a test
    // compare both cases.
    void travarPrefeituraAteMarco() {
        conexao()->execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2024-03-31' WHERE EMPRESA = 1");
    }
    // (pkemp, numsub) -> number, 0 for none.
    std::vector<std::array<long long, 3>> numerosLiq() {
        // The fixed order by key and sub-number lets tests address rows by position: 0 is (10,1),
        // 1 is (10,2), 2 is (11,1) and 3 is the chamber's (13,1).
        std::vector<std::array<long long, 3>> r;
        auto cur = conexao()->query("SELECT PKEMP, NUMSUB, COALESCE(LIQSEQ_ORDCRONOL, 0) "
                                    "FROM VIEWLIQ ORDER BY 1, 2");
        while (cur.next())
            r.push_back({cur.integer(0), cur.integer(1), cur.integer(2)});
        return r;
    }
    // Keeps the order in which messages appeared and drops their titles. Tests compare the whole
    // list, so an unexpected extra message fails them too.
    QStringList textos() const {
        QStringList t;
        for (const auto& m : mensagens.vistas)
            t << m.texto;
        return t;
    }
};

TEST_F(JanelaAtualizacao, AbreComEntidadesTravaEOpcoesDisponiveis) {
    travarPrefeituraAteMarco();
    abrir();
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)"));
    // A wrong count stops the test here, before items are read by position.
    ASSERT_EQ(w->entidade()->count(), 2);
    EXPECT_EQ(w->entidade()->itemText(0), QStringLiteral("001 - PREFEITURA"));
    EXPECT_EQ(w->entidade()->itemText(1), QStringLiteral("002 - CÂMARA"));
    EXPECT_EQ(w->entidade()->currentIndex(), 0);
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Travado até: 03 - Março"));
    // Changing the entity alone must refresh the lock label, with no other action from the user.
    w->entidade()->setCurrentIndex(1);
    EXPECT_EQ(w->rotuloTrava()->text(), QStringLiteral("Trava não Utilizada."));

    ASSERT_EQ(w->mes()->count(), 12);
    // The blanks around the month names are part of the captions and are compared exactly.
    EXPECT_EQ(w->mes()->itemText(2), QStringLiteral("03 - Março "));
    EXPECT_EQ(w->mes()->itemText(7), QStringLiteral("08 -  Agosto"));
    EXPECT_TRUE(w->remessaMensal()->isChecked());

    // Every item has its box; only the available ones are offered.
    for (const auto& d : seq::itensAtualizacao()) {
        SCOPED_TRACE(d.legenda);
        QCheckBox* c = w->caixa(d.item);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(), QString::fromUtf8(d.legenda));
        // isVisible() is true only when the ancestors up to the window are visible too, so an
        // offered box inside a hidden group would also fail here.
        EXPECT_EQ(c->isVisible(), d.implementado);
    }
    EXPECT_TRUE(w->caixaTransfEstorno()->isVisible());
    EXPECT_EQ(w->caixaTransfEstorno()->text(),
              QStringLiteral("Transferência Financeira (Estorno)\nNÃO TEM INFORMAÇÃO, Ingresso e "
                             "Egresso em TransferenciaFinanceira"));
    EXPECT_TRUE(w->caixaEstornoEmpenhoBens()->isVisible());
    // A module is shown when it offers something: internal control, its fuel consumption.
    ASSERT_NE(w->grupo(QStringLiteral(" MÓDULO CONTÁBIL ")), nullptr);
    EXPECT_TRUE(w->grupo(QStringLiteral(" MÓDULO CONTÁBIL "))->isVisible());
    ASSERT_NE(w->grupo(QStringLiteral(" MÓDULO CONTROLE INTERNO ")), nullptr);
    // This group's visibility must follow the fuel item's own flag, so the check holds whether or
    // not that routine is offered.
    EXPECT_EQ(w->grupo(QStringLiteral(" MÓDULO CONTROLE INTERNO "))->isVisible(),
              seq::descricao(Item::CkConsComb).implementado);

    // No debug file: the SQL page's tab is hidden and the first page stays.
    EXPECT_FALSE(w->paginas()->tabBar()->isVisible());
    EXPECT_EQ(w->paginas()->currentIndex(), 0);
    EXPECT_FALSE(w->botaoMovPPA()->isVisible());
    auto* atalho = w->findChild<QShortcut*>();
    ASSERT_NE(atalho, nullptr);
    EXPECT_EQ(atalho->key(), QKeySequence(Qt::CTRL | Qt::Key_F10));
    // The signal is emitted directly, so the check does not depend on the window having keyboard
    // focus.
    emit atalho->activated();
    EXPECT_TRUE(w->botaoMovPPA()->isVisible());
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_TRUE(relatorios.empty()); // no payment share to fix
    // Every caption whole (no group narrower than its boxes), within a 1366x768 screen.
    EXPECT_EQ(kavro::test::textosCortados(*w), QStringList());
    EXPECT_LE(w->width(), 1366);
    // The 40 pixels are the task bar, which leaves 728 of the 768 for the window.
    EXPECT_LE(w->height(), 768 - 40);
}

TEST_F(JanelaAtualizacao, LiquidacaoNumeradaEMensagemFinal) {
    abrir();
    w->entidade()->setCurrentIndex(0);
    // The month list counts from 0, so index 0 is January.
    w->mes()->setCurrentIndex(0);
    w->caixa(Item::CkLiquidacao)->setChecked(true);
    w->botaoExecutar()->click();

    EXPECT_EQ(textos(), QStringList{seq::kMsgSucesso});
    // Same day: commitment 3 before 7; the chamber's and April's rows untouched.
    const std::vector<std::array<long long, 3>> esperado{
        {10, 1, 2}, {10, 2, 0}, {11, 1, 1}, {13, 1, 0}};
    // Commitment 3 has key 11 and gets number 1; commitment 7 has key 10 and gets number 2. Zero
    // marks the rows the run must leave alone.
    EXPECT_EQ(numerosLiq(), esperado);
    // The register keeps the last number given for the entity, year, month and table, here 2 after
    // two settlements.
    EXPECT_EQ(seq::lerRegistro(*conexao(), "9101"),
              (std::vector<seq::LinhaSeq>{{"9101", "2024", "01", "LIQUIDACAO", 2}}));
    EXPECT_FALSE(w->aguarde()->isVisible());
    EXPECT_TRUE(w->botaoExecutar()->isEnabled());

    // The chamber's January gets its own series.
    mensagens.vistas.clear();
    w->entidade()->setCurrentIndex(1);
    // Only the entity changed: the month and the ticked box stay from the first run, so this run
    // numbers the chamber's January.
    EXPECT_EQ(w->executar(), FimExecucao::Sucesso);
    EXPECT_EQ(numerosLiq()[3][2], 1);
}

TEST_F(JanelaAtualizacao, RecusasAntesDeNumerar) {
    travarPrefeituraAteMarco();
    abrir();
    // The month is a position in the list, so 2 means March, the last month under the lock, and 3
    // means April, the first one free.
    struct Caso {
        int mes;
        bool marcar;
        FimExecucao fim;
        QString mensagem;
    } casos[] = {
        {2, true, FimExecucao::MesTravado, seq::kMsgMesFechado}, // March: locked
        {0, true, FimExecucao::MesTravado, seq::kMsgMesFechado}, // January too
        {3, false, FimExecucao::NadaMarcado, seq::kMsgSelecioneOpcao},
    };
    // One window serves the three cases, so messages are cleared and both the month and the box
    // are set again on each pass.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mes);
        mensagens.vistas.clear();
        w->mes()->setCurrentIndex(k.mes);
        w->caixa(Item::CkLiquidacao)->setChecked(k.marcar);
        EXPECT_EQ(w->executar(), k.fim);
        EXPECT_EQ(textos(), QStringList{k.mensagem});
    }
    // A refusal must come before any writing: no settlement has a number and the register has no
    // row.
    EXPECT_EQ(numerosLiq(), (std::vector<std::array<long long, 3>>{
                                {10, 1, 0}, {10, 2, 0}, {11, 1, 0}, {13, 1, 0}}));
    EXPECT_TRUE(seq::lerRegistro(*conexao()).empty());

    // April is free: the month after the lock is numbered (January was never numbered,
    // so the guard stops it, which proves it ran).
    mensagens.vistas.clear();
    w->mes()->setCurrentIndex(3);
    w->caixa(Item::CkLiquidacao)->setChecked(true);
    // April has a settlement of its own to number, but January still holds two without numbers.
    // The run ends in error with two messages, the cause first and the general one after it.
    EXPECT_EQ(w->executar(), FimExecucao::Erro);
    EXPECT_EQ(textos(),
              (QStringList{QStringLiteral("Liquidação com código sequencial nulo para o mês 1"),
                           seq::kMsgErro}));
}

TEST_F(JanelaAtualizacao, TodosMarcaSoOQueEOferecido) {
    abrir();
    w->entidade()->setCurrentIndex(1); // the chamber: no lock
    w->todos()->click();
    // The loop goes through the item table itself, so an item added there is checked without
    // touching this test.
    for (const auto& d : seq::itensAtualizacao())
        EXPECT_EQ(w->caixa(d.item)->isChecked(), d.implementado) << d.legenda;
    EXPECT_TRUE(w->caixaTransfEstorno()->isChecked());
    EXPECT_TRUE(w->caixaEstornoEmpenhoBens()->isChecked());

    // Every offered routine runs: nothing is refused as unavailable. The chamber's bank
    // movement of January lets the debt routines, which need it, run too, and its payment of
    // the settlement of January the payment reversals.
    for (const char* sql :
         {"INSERT INTO DESCON (CONTA, EMPRESA) VALUES (71, 2)",
          "INSERT INTO DESCON (CONTA, EMPRESA) VALUES (72, 2)",
          "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (71, 1, '311201')",
          "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_KOLV) VALUES (72, 1, '311202')",
          "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, "
          "CONTADDESTINO) VALUES (1, 71, 1, 72, 1)",
          "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, NTRANSF) VALUES (1, 71, 1, "
          "'2024-01-10', 5, 1)",
          "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ) VALUES (13, 1, 1)",
          "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, CHEQN, "
          "CONTA, CONTAD) VALUES (71, 2, 13, 1, 2, '2024-01-10', 5, 'CH 71', 71, 1)"})
        conexao()->execute(sql);
    // The month is never chosen in this test, so the run takes the one the window opened on. The
    // rows above are therefore dated in January.
    EXPECT_EQ(w->executar(), FimExecucao::Sucesso);
    EXPECT_EQ(textos(), QStringList{seq::kMsgSucesso});
    EXPECT_EQ(numerosLiq()[3][2], 1);

    // A second click must undo the first, clearing the boxes again.
    w->todos()->click();
    for (const auto& d : seq::itensAtualizacao())
        EXPECT_FALSE(w->caixa(d.item)->isChecked()) << d.legenda;
    EXPECT_FALSE(w->caixaTransfEstorno()->isChecked());

    // The two boxes without routine count as a choice.
    mensagens.vistas.clear();
    // With this box alone ticked the run must end in success and not in the refusal given when
    // nothing is chosen.
    w->caixaEstornoEmpenhoBens()->setChecked(true);
    EXPECT_EQ(w->executar(), FimExecucao::Sucesso);
}

TEST_F(JanelaAtualizacao, RemessaDeAberturaEEncerramentoFixamOMes) {
    abrir();
    // Starting from June makes the jump to January visible; starting from January would prove
    // nothing.
    w->mes()->setCurrentIndex(5);
    w->todos()->click();
    w->remessaAbertura()->click();
    EXPECT_EQ(w->mes()->currentText().left(2), QStringLiteral("01"));
    EXPECT_FALSE(w->mes()->isEnabled());
    // The "all" box is both cleared and disabled, so the ticks it had set cannot linger and it
    // cannot be used to set them again.
    EXPECT_FALSE(w->todos()->isChecked());
    EXPECT_FALSE(w->todos()->isEnabled());
    EXPECT_FALSE(w->caixa(Item::CkLiquidacao)->isChecked());
    // The journal is ticked only when the window offers it.
    const bool diarioOferecido = seq::descricao(Item::CkDiario).implementado;
    EXPECT_EQ(w->caixa(Item::CkDiario)->isChecked(), diarioOferecido);

    // Goes straight from opening to closing, without passing through the monthly kind, so the
    // month has to move while its list is disabled.
    w->remessaEncerramento()->click();
    EXPECT_EQ(w->mes()->currentText().left(2), QStringLiteral("12"));
    EXPECT_FALSE(w->mes()->isEnabled());

    w->remessaMensal()->click();
    EXPECT_TRUE(w->mes()->isEnabled());
    EXPECT_TRUE(w->todos()->isEnabled());
    // A run leaves the kind's choices as they were.
    w->remessaAbertura()->click();
    // The result is ignored on purpose: whatever way the run ends, it must not enable the controls
    // that the opening kind keeps disabled.
    w->executar();
    EXPECT_FALSE(w->mes()->isEnabled());
    EXPECT_FALSE(w->todos()->isEnabled());
}

TEST_F(JanelaAtualizacao, AjudaEVerificacaoDeRateio) {
    // Both rows go in before abrir(), because the check runs while the window opens. This one has
    // no FICHAREC and must be reported as entity 1, month 2; the next has FICHAREC 7 and must not.
    conexao()->execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, CHEQN, FICHAREC) "
                       "VALUES (1, 1, '2024-02-10', 'DESCONTO 1', NULL)");
    conexao()->execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, CHEQN, FICHAREC) "
                       "VALUES (2, 2, '2024-02-10', 'DESCONTO 2', 7)");
    abrir();
    ASSERT_EQ(relatorios.size(), 1u);
    EXPECT_EQ(relatorios[0].titulo, seq::kTituloRateio);
    EXPECT_TRUE(relatorios[0].linhas.contains(QStringLiteral("Empresa: 1 e Mês: 2")));
    EXPECT_FALSE(relatorios[0].linhas.contains(QStringLiteral("Empresa: 2 e Mês: 2")));

    // The help goes through the same callback as the check, so it arrives as the second report.
    w->botaoAjuda()->click();
    ASSERT_EQ(relatorios.size(), 2u);
    EXPECT_EQ(relatorios[1].titulo, seq::kTituloAjuda);
    EXPECT_EQ(relatorios[1].linhas, QStringList{seq::kTextoAjuda});

    // The printed page carries the title and the lines, indentation kept.
    const auto doc = seq::ui::documentoRelatorio(relatorios[0].titulo, relatorios[0].linhas);
    const QStringList texto = doc->toPlainText().split(QChar('\n'));
    EXPECT_EQ(texto.value(0), seq::kTituloRateio);
    EXPECT_TRUE(texto.contains(QStringLiteral("          e execute a rotina para o(s) "
                                              "seguinte(s) mes(es):")));
}

// Adds an entity with a blank code followed by one with a valid code. The valid one last is what
// tells a list that stops from a list that merely skips.
void entidadeSemCodigo(db::Connection& c) {
    prefeituraComLiquidacoes(c);
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(3, 'FUNDO', '  ', 3)");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(4, 'AUTARQUIA', '0009104', 3)");
}

TEST(JanelaAtualizacaoEntidades, EntidadeSemCodigoEncerraALista) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{entidadeSemCodigo};
    TFrmAtualizaViewliq w(sessao.dm());
    w.show();
    // Only the entities before FUNDO are listed. AUTARQUIA has a code but comes after it, so it is
    // left out as well.
    ASSERT_EQ(w.entidade()->count(), 2);
    // The list has entries but none is selected, which is why the run further down finds no code
    // to work with.
    EXPECT_EQ(w.entidade()->currentIndex(), -1);
    EXPECT_TRUE(mensagens.mostrou(
        QStringLiteral("A entidade FUNDO não possui código do TCE informado em seu cadastro. "
                       "\r Verifique em Parâmetros, Config. da Entidade!")));
    // Nothing chosen: the run refuses for want of a court code.
    mensagens.vistas.clear();
    w.caixa(Item::CkLiquidacao)->setChecked(true);
    EXPECT_EQ(w.executar(), FimExecucao::SemCodigoTce);
    EXPECT_TRUE(mensagens.mostrou(seq::kMsgSemCodigoTce));
}

TEST(JanelaAtualizacaoPrincipal, BotaoDoGeradorAbreAJanelaModal) {
    MensagensGravadas mensagens;
    SessaoTeste sessao{prefeituraComLiquidacoes};
    TFrmPrincipalKAVRO principal(sessao.dm());
    principal.show();
    seq::ui::registrarJanelaAtualizacao(principal, sessao.dm());
    QToolButton* botao = nullptr;
    // The search uses the original caption with its padding, since the text shown on the button
    // has already been trimmed.
    for (auto* b : principal.findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b) == QStringLiteral("  Atualizar Seq.  \n  Arquivos     "))
            botao = b;
    ASSERT_NE(botao, nullptr);
    // Shown without the padding blanks, so the two lines sit centred.
    EXPECT_EQ(botao->text(), QStringLiteral("Atualizar Seq.\nArquivos"));

    QString aberta;
    bool modal = false;
    QTimer vigia;
    vigia.setInterval(10);
    // The click below does not return while the modal window is open, so this timer has to inspect
    // and close it from inside that window's event loop. It stops itself before closing, so the
    // window is handled once.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela || !janela->isVisible()) return;
        vigia.stop();
        aberta = janela->windowTitle();
        modal = qobject_cast<TFrmAtualizaViewliq*>(janela) != nullptr;
        janela->close();
    });
    // The timer must be running before the click; started after it, nothing would close the window
    // and the test would hang.
    vigia.start();
    botao->click();
    // Stays false if no modal window appeared or if it was of another class.
    EXPECT_TRUE(modal);
    EXPECT_EQ(aberta, QStringLiteral("ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)"));
}

} // namespace
