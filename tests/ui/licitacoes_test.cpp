// The tender windows: the send month saved at once and refused outside 1 to 12, the opening
// mark toggled by a click, the items' allocation checked against the tender's entity, the legal
// opinions saved together or not at all, the tender picker, the daily generator's run and
// refusal, the monthly generator's "&Licitações" and the buttons of the main window.

#include "engine/ui/frmgeraarquivos.h"
#include "modules/licitacoes/ui/frmcorrigirparecerlicitacao.h"
#include "modules/licitacoes/ui/frmempenhosweb.h"
#include "modules/licitacoes/ui/frmlicitacaoenviomes.h"
#include "modules/licitacoes/ui/frmlicitacaoitemficha.h"
#include "modules/licitacoes/ui/frmlicitacaositua.h"
#include "modules/licitacoes/ui/frmseleclicitacao.h"
#include "modules/licitacoes/ui/janelaslicitacoes.h"
#include "shell/cp1252.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavro;
using namespace kavro::licitacoes;
namespace lui = kavro::licitacoes::ui;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// Each test starts a session on a database filled by SQL scripts, builds one window over that
// session and drives it through its public methods, its grid model or emitted signals. What the
// window shows is then compared with what the same connection reads back from the tables, and with
// the messages collected in MensagensGravadas. The data must be loaded before the window is built,
// since several tests read its rows without searching first. This loader runs the base script,
// then the tender script on top, turning both from UTF-8 into CP1252.
void licitacoesDeMarco(db::Connection& c) {
    const auto golden = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden";
    db::runScript(c, utf8ToCp1252(test::bytesOf(golden / "base.sql")));
    db::runScript(c, utf8ToCp1252(test::bytesOf(golden / "comum" / "licitacoes.sql")));
}

// Gives "<null>" both for a NULL mark and for a tender that does not exist, so a wrong NUMLIC
// looks the same as a tender without a mark.
std::string envio(db::Connection& c, int numlic) {
    auto q = c.query("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = ?", {std::int64_t{numlic}});
    return q.next() && !q.isNull(0) ? q.text(0) : "<null>";
}

// Reaches the month by two routes, definirMes with an index into linhas() and setData on the
// grid's model, and expects the same two-digit text in ENVIOTCE from both.
TEST(JanelaEnvioMes, OMesAceitoEGravadoNaHoraEOForaDe1A12Recusado) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesDeMarco);
    lui::TFrmLicitacaoEnvioMes w(sessao.dm());
    int linha = -1;
    for (int i = 0; i < int(w.linhas().size()); ++i)
        if (w.linhas()[std::size_t(i)].NUMLIC == 501) linha = i;
    // Stops the test while linha is still -1, which would otherwise become a huge index once cast
    // to size_t.
    ASSERT_GE(linha, 0);
    auto& c = *sessao.dm().Conexao();

    EXPECT_TRUE(w.definirMes(linha, QStringLiteral("7")));
    // A single digit is padded, "7" to "07", and the window's own row must carry the padded text
    // as well as the table.
    EXPECT_EQ(envio(c, 501), "07");
    EXPECT_EQ(w.linhas()[std::size_t(linha)].ENVIOTCE, QStringLiteral("07"));

    // One value above the range, one below it and one that is not a number. The messages are
    // cleared on each pass, so the count of one belongs to that value alone, and the "07" saved
    // earlier must survive all three.
    for (const char* errado : {"13", "0", "7a"}) {
        mensagens.vistas.clear();
        EXPECT_FALSE(w.definirMes(linha, QString::fromLatin1(errado))) << errado;
        ASSERT_EQ(mensagens.vistas.size(), 1u) << errado;
        EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("O Mês deve ser entre 1 e 12"));
        EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(envio(c, 501), "07") << errado;
    }
    // An empty month takes the mark away.
    EXPECT_TRUE(w.definirMes(linha, QString()));
    // Here "<null>" can only mean an emptied column: the row of 501 was read a moment ago.
    EXPECT_EQ(envio(c, 501), "<null>");

    // A title click sorts the grid; a month typed in a sorted grid reaches the tender shown.
    auto* grade = w.grade();
    // After sorting, a row number in the grid need not match a position in linhas(), so the tender
    // is identified through the model's Numlic column.
    grade->sortByColumn(lui::ListaLicitacoes::Numero, Qt::DescendingOrder);
    const QModelIndex primeira = grade->model()->index(0, lui::ListaLicitacoes::Numero);
    EXPECT_EQ(primeira.data().toString(), QStringLiteral("31"));
    const int numlicPrimeira =
        grade->model()->index(0, lui::ListaLicitacoes::Numlic).data().toInt();
    EXPECT_EQ(numlicPrimeira, 509);
    EXPECT_TRUE(grade->model()->setData(grade->model()->index(0, lui::ListaLicitacoes::Envio),
                                        QStringLiteral("4")));
    // The cell editor's route pads too, "4" to "04", and writes to 509, the tender shown in the
    // first row, whatever its place before the sort.
    EXPECT_EQ(envio(c, 509), "04");

    // The search keeps the tenders whose process begins with the text typed.
    w.processo()->setText(QStringLiteral("000005"));
    w.pesquisar();
    // The process of 501 is 000005/24, so the six digits typed match its beginning. The size is
    // asserted first because the next line reads element 0.
    ASSERT_EQ(w.linhas().size(), 1u);
    EXPECT_EQ(w.linhas()[0].NUMLIC, 501);
}

// The mark is the ENVIOTCE column itself: a click turns a marked tender's value into NULL and an
// unmarked one's into "00". The test follows one tender in each direction.
TEST(JanelaLicitacaoSitua, SoAsDeExerciciosAnterioresEOCliqueMarcaOuDesmarcaNaHora) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesDeMarco);
    auto& c = *sessao.dm().Conexao();
    lui::TFrmLicitacaoSitua w(sessao.dm());
    auto* lista = w.lista();
    // Sorts a copy of the numbers, so the comparison does not depend on the order in which the
    // window lists the tenders.
    auto numlics = [&] {
        std::vector<int> r;
        for (const auto& l : lista->linhas())
            r.push_back(l.NUMLIC);
        std::sort(r.begin(), r.end());
        return r;
    };
    // Open tenders of 2023 only: 511 is cancelled, the tenders of 2024 belong to the month window.
    EXPECT_EQ(numlics(), (std::vector<int>{505, 509}));

    // The box drawn follows the mark; a click on it, in a grid sorted by a title click, toggles
    // the tender shown in that row and writes it at once.
    auto* grade = lista->grade();
    grade->sortByColumn(lui::ListaLicitacoes::Numero, Qt::DescendingOrder);
    // Asks the model for a new index on every call, so no index is kept across a click that
    // changes the data.
    auto celula = [&](int linhaVista) {
        return grade->model()->index(linhaVista, lui::ListaLicitacoes::Envio);
    };
    auto numlicNaVista = [&](int linhaVista) {
        return grade->model()->index(linhaVista, lui::ListaLicitacoes::Numlic).data().toInt();
    };
    // The expectations below tie row 0 to 509 and row 1 to 505; with another order they would
    // check the wrong tenders, so the test stops here.
    ASSERT_EQ(numlicNaVista(0), 509);
    EXPECT_EQ(celula(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(celula(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Emitting the signal reaches the window's handler without a mouse event, so the window need
    // not be shown.
    emit grade->clicked(celula(0));
    EXPECT_EQ(envio(c, 509), "<null>");
    EXPECT_EQ(celula(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Row 1 must still be 505: changing the mark of 509 must not move the rows of a grid sorted by
    // number.
    emit grade->clicked(celula(1));
    EXPECT_EQ(envio(c, 505), "00");
    EXPECT_EQ(celula(1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A click elsewhere in the row changes nothing.
    emit grade->clicked(grade->model()->index(1, lui::ListaLicitacoes::Processo));
    EXPECT_EQ(envio(c, 505), "00");
    // Marking and unmarking are silent; a message here would mean that one of the clicks was
    // refused.
    EXPECT_TRUE(mensagens.vistas.empty());

    // The search by year and number, over the marks as they are now.
    lista->ano()->setText(QStringLiteral("2023"));
    lista->numero()->setText(QStringLiteral("9"));
    lista->pesquisar();
    // The number 9 singles out 505, as 509 has number 31. Its "00" shows that the search brings
    // back the mark written by the click.
    ASSERT_EQ(lista->linhas().size(), 1u);
    EXPECT_EQ(lista->linhas()[0].NUMLIC, 505);
    EXPECT_EQ(lista->linhas()[0].ENVIOTCE, QStringLiteral("00"));
    lista->ano()->setText(QStringLiteral("2024"));
    // The number field still holds "9", so year and number apply together and nothing in this
    // window's list meets both.
    lista->pesquisar();
    EXPECT_TRUE(lista->linhas().empty());
}

// Needs both keys because item numbers start again in each tender: 501, 502 and 505 all have an
// item 1. A missing item reads "<null>", like an empty allocation.
std::string fichaDoItem(db::Connection& c, int numlic, int item) {
    auto q = c.query("SELECT FICHA FROM CADPROLIC WHERE NUMLIC = ? AND ITEM = ?",
                     {std::int64_t{numlic}, std::int64_t{item}});
    return q.next() && !q.isNull(0) ? q.text(0) : "<null>";
}

// Gives the refusal test an allocation that exists under another entity. A check that looked for
// FICHA = 2 without comparing EMPRESA would accept it.
void licitacoesComFichaDaCamara(db::Connection& c) {
    licitacoesDeMarco(c);
    // Allocation 2 exists, but only for the chamber (entity 2).
    c.execute("INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE) VALUES (2, 2, '01', '001')");
}

// Takes an allocation into CADPROLIC by three routes: definirFicha, an edit of the grid's cell,
// and localizar with a replaceable finder. Item 2 of tender 501 serves the first two, tender 502
// the third.
TEST(JanelaLicitacaoItemFicha, AFichaDaEntidadeDaLicitacaoGravadaNaHoraEAsOutrasRecusadas) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesComFichaDaCamara);
    auto& c = *sessao.dm().Conexao();
    lui::TFrmLicitacaoItemFicha w(sessao.dm());
    // The price registration 506, not for works, carries no allocation.
    std::vector<std::pair<int, int>> itens;
    for (const auto& i : w.linhas())
        itens.emplace_back(i.NUMLIC, i.ITEM);
    std::sort(itens.begin(), itens.end());
    // Tender 501 brings two rows, so the list holds one row per item and not per tender; the pairs
    // are sorted to make the order irrelevant.
    EXPECT_EQ(itens, (std::vector<std::pair<int, int>>{{501, 1}, {501, 2}, {502, 1}, {505, 1}}));
    int linha = -1;
    for (int i = 0; i < int(w.linhas().size()); ++i)
        if (w.linhas()[std::size_t(i)].NUMLIC == 501 && w.linhas()[std::size_t(i)].ITEM == 2)
            linha = i;
    ASSERT_GE(linha, 0);
    EXPECT_EQ(w.linhas()[std::size_t(linha)].DISC1, QStringLiteral("CANETA ESFEROGRÁFICA AZUL"));

    struct Caso {
        const char* digitada;
        const char* porque;
    };
    // All four values get the same message and leave the column NULL. The empty text is refused
    // too, unlike in the month window, where an empty month clears the mark.
    for (const Caso& caso : {Caso{"99", "no allocation"}, Caso{"2", "the chamber's allocation"},
                             Caso{"1a", "not a number"}, Caso{"", "empty"}}) {
        mensagens.vistas.clear();
        EXPECT_FALSE(w.definirFicha(linha, QString::fromLatin1(caso.digitada))) << caso.porque;
        ASSERT_EQ(mensagens.vistas.size(), 1u) << caso.porque;
        EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("Número de Ficha não Existe"));
        EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(fichaDoItem(c, 501, 2), "<null>") << caso.porque;
    }
    // Typed in the grid's cell, as the editor does.
    const QModelIndex ficha = w.grade()->model()->index(linha, lui::TFrmLicitacaoItemFicha::Ficha);
    EXPECT_TRUE(w.grade()->model()->setData(ficha, QStringLiteral("1")));
    EXPECT_EQ(fichaDoItem(c, 501, 2), "1");
    // The index taken before the edit is read again, so saving must leave the row where it was.
    EXPECT_EQ(ficha.data().toString(), QStringLiteral("1"));

    // F2 looks among the allocations of the current row's entity and takes the one chosen.
    int empresaProcurada = 0;
    // Replaces the search behind F2 with a function that records the entity it receives and
    // chooses allocation 1 at once, so no dialog waits for an answer.
    w.setLocalizador([&](int empresa, QWidget*) {
        empresaProcurada = empresa;
        return std::optional<int>(1);
    });
    // Empties the allocation directly in the table, so the "1" read at the end can only have been
    // written by localizar.
    c.execute("UPDATE CADPROLIC SET FICHA = NULL WHERE NUMLIC = 502");
    // Uses the same i for linhas() and for the grid's row, which holds here because this test
    // never sorts the grid.
    for (int i = 0; i < int(w.linhas().size()); ++i)
        if (w.linhas()[std::size_t(i)].NUMLIC == 502)
            w.grade()->setCurrentIndex(
                w.grade()->model()->index(i, lui::TFrmLicitacaoItemFicha::Ficha));
    w.localizar();
    // A value still at 0 would mean the finder was not called; 1 is the entity of tender 502.
    EXPECT_EQ(empresaProcurada, 1);
    EXPECT_EQ(fichaDoItem(c, 502, 1), "1");
}

// Loads only the base script, so the window lists no item and there is no current row to take an
// entity from. The finder must not be called at all; the message takes its place.
TEST(JanelaLicitacaoItemFicha, F2SemItensAvisaQueNaoHaOQueLocalizar) {
    MensagensGravadas mensagens;
    SessaoTeste sessao([](db::Connection& c) {
        db::runScript(c, utf8ToCp1252(test::bytesOf(std::filesystem::path(KAVRO_SOURCE_DIR) /
                                                    "tests" / "golden" / "base.sql")));
    });
    lui::TFrmLicitacaoItemFicha w(sessao.dm());
    bool procurou = false;
    w.setLocalizador([&](int, QWidget*) {
        procurou = true;
        return std::optional<int>();
    });
    w.localizar();
    EXPECT_FALSE(procurou);
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Não existe registro para localizar!")));
}

// Returns the three columns in SELECT order, with "<null>" for a NULL one. An opinion that does
// not exist gives an empty vector, so the two cases stay apart, and indexing the result needs a
// row that exists.
std::vector<std::string> parecer(db::Connection& c, int pk) {
    auto q = c.query("SELECT CODPARECER, PARECERRESPDOC, PARECERRESPTPDOC FROM PARECERLIC"
                     " WHERE PK_PARECERLIC = ?",
                     {std::int64_t{pk}});
    std::vector<std::string> r;
    if (q.next())
        for (int i = 0; i < 3; ++i)
            r.push_back(q.isNull(i) ? "<null>" : q.text(i));
    return r;
}

// Follows corrections that live only in the window: setData keeps them, further searches do not
// lose them, salvar writes them together and voltar discards them. Opinion 1 belongs to tender 501
// and opinion 2 to 502.
TEST(JanelaCorrigirParecer, CorrecoesGravadasJuntasOuNenhumaEPendentesAposARecusa) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesDeMarco);
    auto& c = *sessao.dm().Conexao();
    lui::TFrmCorrigirParecerLicitacao w(sessao.dm());
    using P = lui::TFrmCorrigirParecerLicitacao;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Acerto de Informações - SIM-AM"));
    auto* m = w.grade()->model();
    // The combo counts from 0, so bimester 2, March and April, is index 1. Each call sets all the
    // filters, leaving nothing over from the search before.
    auto listar = [&](int bimestre, const char* processo) {
        w.ano()->setValue(2024);
        w.bimestre()->setCurrentIndex(bimestre - 1);
        w.processo()->setText(QString::fromLatin1(processo));
        w.pesquisar();
    };

    // March and April: the reverse auction 501; a correction of it waits for "&Salvar".
    listar(2, "");
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(w.contagem()->text(), QStringLiteral("1 Registros Encontrados..."));
    EXPECT_EQ(m->index(0, P::Processo).data().toString(), QStringLiteral("000005/24"));
    // A background colour marks a responsible whose document is missing; this one has a document,
    // so the cell has none.
    EXPECT_FALSE(m->index(0, P::Documento).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(m->setData(m->index(0, P::Sequencial), QStringLiteral("2")));
    // The refused "x" must not disturb the "2" accepted just before, which is the value saved at
    // the end.
    EXPECT_FALSE(m->setData(m->index(0, P::Sequencial), QStringLiteral("x")));
    EXPECT_TRUE(m->setData(m->index(0, P::Documento), QStringLiteral("11144477735")));
    // The table still holds the old values: an accepted setData is only a pending correction.
    EXPECT_EQ(parecer(c, 1), (std::vector<std::string>{"1", "111.444.777-35", "C"}));

    // A process without opinions; then January and February, the invitation 502, whose
    // responsible has no document: a document longer than the column, written after 501's
    // correction, makes the database refuse the save.
    listar(2, "000001/24");
    EXPECT_EQ(w.contagem()->text(), QStringLiteral("0 Registros Encontrados..."));
    listar(1, "000002/24");
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_TRUE(m->index(0, P::Documento).data(Qt::BackgroundRole).isValid());
    // The model takes all 22 characters without checking the length, so the refusal comes from the
    // database during the save.
    EXPECT_TRUE(m->setData(m->index(0, P::Documento), QStringLiteral("1234567890123456789012")));

    // The correction of opinion 1 is valid and goes first; the failure at opinion 2 must undo it.
    // Without a single transaction, opinion 1 would already read "2" and "11144477735" below.
    EXPECT_FALSE(w.salvar());
    EXPECT_FALSE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
    EXPECT_FALSE(mensagens.vistas.empty()); // the refusal is told
    EXPECT_EQ(parecer(c, 1), (std::vector<std::string>{"1", "111.444.777-35", "C"}));
    EXPECT_EQ(parecer(c, 2), (std::vector<std::string>{"1", "<null>", "C"}));
    // After a refusal the corrections stay pending and the typed text stays in the grid, so the
    // clerk can mend one field instead of typing everything again.
    EXPECT_TRUE(w.pendente());
    EXPECT_EQ(m->index(0, P::Documento).data().toString(),
              QStringLiteral("1234567890123456789012"));

    // Corrected, and the type emptied with "Apagar Campo": both opinions written at once.
    EXPECT_TRUE(m->setData(m->index(0, P::Documento), QStringLiteral("529.982.247-25")));
    EXPECT_FALSE(m->index(0, P::Documento).data(Qt::BackgroundRole).isValid());
    // apagarCampo works on the grid's current cell, so the cell must be selected first.
    w.grade()->setCurrentIndex(m->index(0, P::TipoDoc));
    w.apagarCampo();
    EXPECT_EQ(m->index(0, P::TipoDoc).data().toString(), QString());
    mensagens.vistas.clear();
    EXPECT_TRUE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Alteração Salva Com Sucesso!")));
    EXPECT_FALSE(w.pendente());
    // Opinion 1 is no longer in the list on screen, yet its correction is saved. The document is
    // stored as typed, without dots being added, and the emptied type of opinion 2 becomes NULL
    // instead of an empty string.
    EXPECT_EQ(parecer(c, 1), (std::vector<std::string>{"2", "11144477735", "C"}));
    EXPECT_EQ(parecer(c, 2), (std::vector<std::string>{"1", "529.982.247-25", "<null>"}));

    // "&Voltar" drops what was not saved.
    EXPECT_TRUE(m->setData(m->index(0, P::Sequencial), QStringLiteral("5")));
    w.voltar();
    EXPECT_FALSE(w.pendente());
    // The "5" never reached the table: sequence 1 is what the last save left there.
    EXPECT_EQ(parecer(c, 2)[0], "1");
}

TEST(JanelaSelecLicitacao, PesquisaLimpaEDevolveALicitacaoEscolhida) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesDeMarco);
    lui::TFrmSelecLicitacao w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Licitações"));
    auto* lista = w.lista();
    // Number of tenders before any filter, kept to compare with the list after the fields are
    // cleared.
    const auto todas = lista->linhas().size();
    lista->modalidade()->setCurrentText(QStringLiteral("PREGÃO PRESENCIAL"));
    lista->pesquisar();
    ASSERT_EQ(lista->linhas().size(), 1u);
    EXPECT_EQ(lista->linhas()[0].NUMLIC, 501);

    lista->processo()->setText(QStringLiteral("0000"));
    lista->numero()->setText(QStringLiteral("5"));
    // The process and number were typed but not searched, while the modality had already cut the
    // list to one row. The button must therefore empty the three fields and also search again to
    // get back to the full count.
    lista->botaoLimpar()->click();
    EXPECT_TRUE(lista->processo()->text().isEmpty());
    EXPECT_TRUE(lista->numero()->text().isEmpty());
    EXPECT_TRUE(lista->modalidade()->currentText().isEmpty());
    EXPECT_EQ(lista->linhas().size(), todas);

    // A double click on a row of the grid sorted by number chooses the tender of that row.
    auto* grade = lista->grade();
    grade->sortByColumn(lui::ListaLicitacoes::Numero, Qt::DescendingOrder);
    emit grade->doubleClicked(grade->model()->index(0, 0));
    // escolha() may be empty, so it is asserted before being dereferenced. Row 0 of the descending
    // order is number 31, tender 509, whatever row it had before sorting.
    ASSERT_TRUE(w.escolha());
    EXPECT_EQ(w.escolha()->NUMLIC, 509);
    EXPECT_EQ(w.escolha()->PROCLIC, QStringLiteral("000031/23"));
}

TEST(JanelaGeradorDiario, GeraOsArquivosERecusaOReenvioSemLicitacoes) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesDeMarco);
    test::TempDir saida;
    lui::TFrmEmpenhosWeb w(sessao.dm());
    ASSERT_GE(w.entidade()->count(), 1);
    w.entidade()->setCurrentIndex(0);
    w.dataInicial()->setDate(QDate(2024, 3, 1));
    w.dataFinal()->setDate(QDate(2024, 3, 31));
    w.pasta()->setText(QString::fromStdString(saida.path().string()) + "/");

    // gerar returns true even though the run ends with errors: the files are written and the
    // problems show in STATUS and in the message. It returns false when there is nothing to
    // generate, as in the second half.
    EXPECT_TRUE(w.gerar());
    for (const char* a :
         {"NumeroLicitacao.txt", "Licitacao.txt", "DadosComplementaresLicitacao.txt"})
        EXPECT_TRUE(QFile::exists(QString::fromStdString(saida.file(a)))) << a;
    EXPECT_EQ(w.resultado().STATUS, kDiarioComErros);
    EXPECT_TRUE(mensagens.mostrou(
        QStringLiteral("Arquivo gerado com erro! \rVerifique o relatório de Log de erros.")));

    mensagens.vistas.clear();
    // Index 1 is the resend package, and April has no tender set up for it. The earlier messages
    // were cleared, so the one found must come from this run.
    w.tipoPacote()->setCurrentIndex(1);
    w.dataInicial()->setDate(QDate(2024, 4, 1));
    w.dataFinal()->setDate(QDate(2024, 4, 30));
    EXPECT_FALSE(w.gerar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Não existe licitação configurada para o Tipo de "
                                                 "Pacote \"REENVIO DE LICITAÇÃO\" neste mês.")));
}

TEST(JanelasLicitacoes, OsBotoesDaJanelaPrincipalEODoGeradorMensal) {
    MensagensGravadas mensagens;
    SessaoTeste sessao(licitacoesDeMarco);
    TFrmPrincipalKAVRO principal(sessao.dm());
    lui::registrarJanelasLicitacoes(principal, sessao.dm());
    // Finds a button by its caption and gives the title of the tool box page that is its parent.
    // Captions are compared exactly, so the trailing spaces in the texts passed in are part of the
    // match.
    auto grupoDe = [&](const QString& legenda) {
        for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
            if (kavro::ui::legendaDe(*b) == legenda)
                return principal.barraSimAm()->itemText(
                    principal.barraSimAm()->indexOf(b->parentWidget()));
        return QStringLiteral("<nenhum>");
    };
    EXPECT_EQ(grupoDe(QStringLiteral("Enviar Licitação  ")), QStringLiteral("Módulo Licitações"));

    // Each button opens its window, modally; the window is closed as soon as it shows.
    auto botao = [&](const QString& legenda) -> QToolButton* {
        for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
            if (kavro::ui::legendaDe(*b) == legenda) return b;
        return nullptr;
    };
    // Button caption first, then the title expected of the window it opens. Both have accents,
    // hence fromUtf8 instead of fromLatin1 below.
    const std::pair<const char*, const char*> janelas[] = {
        {"Parecer Licitação", "Acerto de Informações - SIM-AM"},
        {"Situa. Licitação    ",
         "LICITAÇÕES DE EXERCÍCIOS ANTERIORES PARA \"ABERTURA DE EXERCÍCIO\""},
        {"Ficha Licitação     ", "ITENS DE LICITAÇÕES (CORREÇÃO DE FICHA DE DESPESA)."},
        {"Enviar Licitação  ", "ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL"},
    };
    for (const auto& [legenda, titulo] : janelas) {
        auto* b = botao(QString::fromUtf8(legenda));
        ASSERT_NE(b, nullptr) << legenda;
        QString aberta;
        // Must be queued before the click: a modal window keeps click() from returning, and the
        // timer fires inside that window's own event loop, where it notes the title and closes it.
        // If no modal window is active, aberta stays empty and the title comparison fails.
        QTimer::singleShot(0, [&] {
            if (auto* j = QApplication::activeModalWidget()) {
                aberta = j->windowTitle();
                j->close();
            }
        });
        b->click();
        EXPECT_EQ(aberta, QString::fromUtf8(titulo)) << legenda;
    }
    EXPECT_EQ(grupoDe(QStringLiteral("Gerador Diário   ")), QStringLiteral("Gerador - SIMAM"));

    engine::ui::TFrmGeraArquivos gerador(sessao.dm());
    EXPECT_FALSE(gerador.botaoLicitacoes()->isEnabled());
    int aberturas = 0;
    gerador.setAbrirLicitacoes([&](QWidget*) { ++aberturas; });
    gerador.tipoPacote()->setCurrentIndex(1);
    // isHidden is used because the generator is never shown, so isVisible would be false in any
    // case.
    EXPECT_FALSE(gerador.botaoLicitacoes()->isHidden());
    gerador.botaoLicitacoes()->click();
    // click() does nothing on a disabled button, so the count of 1 also proves that choosing the
    // package type enabled it.
    EXPECT_EQ(aberturas, 1);
}

} // namespace
