// The accounting completion windows: the financial document types of transfers, cheques and
// collections (month filter, refusal of a type the court does not know, saved at once, the
// type list on F2), the transparency-portal table kept in the XML store, and their buttons on
// the main window.

#include "engine/xmlstore.h"
#include "modules/contabil/numeracao_liquidacao.h"
#include "modules/contabil/portaltransparencia.h"
#include "modules/contabil/ui/frmchequeop.h"
#include "modules/contabil/ui/frmportaltransparencia.h"
#include "modules/contabil/ui/frmreceitas.h"
#include "modules/contabil/ui/frmtransferencia.h"
#include "modules/contabil/ui/janelascontabil.h"
#include "modules/contabil/ui/paginatipodoc.h"
#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"
#include "tests/support/primeirovalor.h"
#include "tests/ui/barraeacoes.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::contabil;
using namespace kavro::contabil::ui;
using kavro::test::botaoDe;
using kavro::test::MensagensGravadas;
using kavro::test::naProximaModal;
using kavro::test::primeiroValorUtf8;
using kavro::test::SessaoTeste;

namespace {

// Seeds rows that fall on both sides of each window's filter. Transfers: one in January 2024 and
// two in February, of 2024 and 2023. Cheques: 10 has a number, 11 has DESCON in its place.
// Collections: 20 has a commitment and a value, 21 a commitment but value zero, 22 neither a
// commitment nor an entity transfer, 23 an entity transfer.
void tesouraria(db::Connection& c) {
    for (const char* sql : {
             "INSERT INTO CADCLI (DB, MEXER, EMPRESA) VALUES (0, '2024', 1)",
             "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'PREFEITURA',"
             " '0001234', 1)",
             "INSERT INTO TIPO_DOC_FINANCEIRO (CODIGO, DESCRICAO) VALUES ('1', 'Cheque')",
             "INSERT INTO TIPO_DOC_FINANCEIRO (CODIGO, DESCRICAO) VALUES ('2', 'TED')",
             "INSERT INTO TIPO_DOC_FINANCEIRO (CODIGO, DESCRICAO) VALUES ('4', 'Aviso')",
             "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR,"
             " TIPODOCFINAN) VALUES (1, 2, 3, '2024-01-10', 100.00, '2')",
             "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR,"
             " TIPODOCFINAN) VALUES (2, 2, 3, '2024-02-10', 200.00, NULL)",
             "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR,"
             " TIPODOCFINAN) VALUES (3, 3, 2, '2023-02-20', 300.00, '4')",
             "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN, DTLAN) VALUES (10, 5, 50.00,"
             " '000123', '2024-03-01')",
             "INSERT INTO CHEQORD (CHEQORD, ORDPG, VALOR, CHEQN, DTLAN) VALUES (11, 5, 5.00,"
             " 'DESCON', '2024-03-01')",
             "INSERT INTO DESPES (PKEMP, NEMPG) VALUES (7, 70)",
             "INSERT INTO RECEIT (NLANC, DTLAN, PKEMP, VAREC) VALUES (20, '2024-04-02', 7, 9.00)",
             "INSERT INTO RECEIT (NLANC, DTLAN, PKEMP, VAREC) VALUES (21, '2024-04-02', 7, 0)",
             "INSERT INTO RECEIT (NLANC, DTLAN, VAREC) VALUES (22, '2024-04-03', 12.00)",
             "INSERT INTO RECEIT (NLANC, DTLAN, VAREC, TRANSFENTIDADE) VALUES (23, '2024-04-03',"
             " 12.00, 4)",
         })
        c.execute(sql);
}

// Serves the portal and main window tests as well as the document types. GoogleTest builds a new
// fixture for each test, so the rows written by one are not seen by the next.
class TiposDocFinanceiro : public ::testing::Test {
protected:
    MensagensGravadas mensagens;
    SessaoTeste sessao{tesouraria};
    // The reference is borrowed from the session's connection, so it must not be kept beyond the
    // fixture.
    db::Connection& banco() { return *sessao.dm().Conexao(); }
};

TEST_F(TiposDocFinanceiro, TheMonthFilterShowsThatMonthOfAnyYear) {
    TFrmTransferencia w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TRANSFERÊNCIA ENTRE CONTAS"));
    PaginaTipoDoc& p = w.pagina();
    EXPECT_EQ(p.linhasVisiveis(), 3);
    // The text must match the list entry exactly, trailing blank included. A list that is not
    // editable ignores an unknown text, so the filter would stay on the full list.
    p.meses().setCurrentText(QStringLiteral("02 - Fevereiro "));
    // Transfers 2 and 3 remain, dated 2024-02-10 and 2023-02-20: the month is compared and the
    // year is not.
    EXPECT_EQ(p.linhasVisiveis(), 2);
    p.meses().setCurrentText(QStringLiteral("TODOS"));
    EXPECT_EQ(p.linhasVisiveis(), 3);
    EXPECT_EQ(p.meses().count(), 13);
}

TEST_F(TiposDocFinanceiro, ATypeTheCourtDoesNotKnowIsRefusedAndAKnownOneSavedAtOnce) {
    TFrmTransferencia w(sessao.dm());
    PaginaTipoDoc& p = w.pagina();
    // Row 1 is transfer 2, which starts without a type. Code 4 is refused although the seeded
    // TIPO_DOC_FINANCEIRO has it, and 13 is accepted below although that table lacks it, so those
    // rows do not decide what is valid.
    EXPECT_FALSE(p.digitarTipo(1, QStringLiteral("4")));
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(
        mensagens.vistas[0].texto,
        QStringLiteral("O tipo de documento financeiro não existe na tabela de tipos do KOLV"));
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Aviso"));
    // The refused code must not reach the database: the column is still null, which the helper
    // returns as the text <null>.
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT TIPODOCFINAN FROM TRANSFERENCIA WHERE NTRANSF = 2"),
        "<null>");

    // No save call follows: the database read below must already find 13.
    EXPECT_TRUE(p.digitarTipo(1, QStringLiteral("13")));
    EXPECT_EQ(p.tipo(1), QStringLiteral("13"));
    EXPECT_EQ(
        primeiroValorUtf8(banco(), "SELECT TIPODOCFINAN FROM TRANSFERENCIA WHERE NTRANSF = 2"),
        "13");
    // Still the one message from the refusal, so an accepted type is saved silently.
    EXPECT_EQ(mensagens.vistas.size(), 1u);
}

TEST_F(TiposDocFinanceiro, TheTypeListOnF2WritesTheChosenCodeIntoTheCurrentRow) {
    TFrmChequeOP w(sessao.dm());
    PaginaTipoDoc& p = w.pagina();
    ASSERT_EQ(p.linhasVisiveis(), 1); // the discount cheque is not a payment cheque
    w.show();
    // The chosen code goes into the current row, so a row has to be current before the list is
    // used.
    p.grade().setCurrentIndex(p.grade().model()->index(0, 0));
    EXPECT_FALSE(p.tiposVisiveis());
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // sendEvent delivers the key straight to the grid and returns once it is handled, so the list
    // can be checked on the next line without running the event loop.
    QApplication::sendEvent(&p.grade(), &f2);
    EXPECT_TRUE(p.tiposVisiveis());
    p.escolherTipo(QStringLiteral("1"));
    // The choice is written at once here too, with no separate save.
    EXPECT_EQ(primeiroValorUtf8(banco(), "SELECT TIPODOCFINAN FROM CHEQORD WHERE CHEQORD = 10"),
              "1");
    p.esconderTipos();
    EXPECT_FALSE(p.tiposVisiveis());
}

TEST_F(TiposDocFinanceiro, CollectionsAreSplitIntoDiscountsAndManualOnes) {
    TFrmReceitas w(sessao.dm());
    // Collection 20 is the one counted; 21 has the same commitment but is left out for its zero
    // value.
    EXPECT_EQ(w.descontos().linhasVisiveis(), 1); // with a commitment and a value
    // Collection 22 is the one counted; 23 has no commitment either, but its entity transfer
    // excludes it.
    EXPECT_EQ(w.manuais().linhasVisiveis(), 1);   // neither commitment nor entity transfer
    EXPECT_TRUE(w.manuais().digitarTipo(0, QStringLiteral("10")));
    EXPECT_EQ(primeiroValorUtf8(banco(), "SELECT TIPODOCFINAN FROM RECEIT WHERE NLANC = 22"), "10");
    // The discount collection keeps its null type, so typing on the manual page changed only its
    // own row.
    EXPECT_EQ(primeiroValorUtf8(banco(), "SELECT TIPODOCFINAN FROM RECEIT WHERE NLANC = 20"),
              "<null>");
}

// Reads the table back through a store of its own, so tests see what was really saved and not what
// the window holds in memory. An empty result can mean a missing table or one without rows; pass
// existe to tell them apart.
std::vector<DadoPortal> armazenado(SessaoTeste& sessao, bool* existe = nullptr) {
    std::vector<DadoPortal> linhas;
    // The set is built over linhas, so loading it fills the vector that is returned.
    ConjuntoPortal conjunto(linhas);
    engine::XmlStore store(sessao.dm().Conexao(), sessao.dm().CadCli().GetDB());
    const bool ok = store.LOAD_XML_DB(conjunto, caminhoPortal(sessao.dm().config().dataFolder()));
    if (existe) *existe = ok;
    return linhas;
}

TEST_F(TiposDocFinanceiro, ThePortalTableIsCreatedOnOpeningAndSavedWhole) {
    bool existe = true;
    // Taken before the window exists, to show that the table is absent at first and that the
    // window is what creates it.
    armazenado(sessao, &existe);
    EXPECT_FALSE(existe);
    TFrmPortalTransparencia w(sessao.dm());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  Dados Portal da Transparência"));
    // The window was only constructed, neither shown nor edited, and the table must already be
    // stored.
    armazenado(sessao, &existe);
    EXPECT_TRUE(existe); // empty, but entered
    EXPECT_TRUE(w.linhas().empty());

    w.incluir();
    EXPECT_TRUE(w.ano().isEnabled());
    EXPECT_EQ(w.ano().text(), QStringLiteral("2024"));
    // Index 2 is March and is stored as the two-digit text 03.
    w.mes().setCurrentIndex(2);
    // Index 1 is the negative choice, stored as N.
    w.publica().setCurrentIndex(1);
    w.link().setText(QStringLiteral("https://portal.teste/marco"));
    ASSERT_TRUE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Dados Salvos com Sucesso")));
    const auto linhas = armazenado(sessao);
    ASSERT_EQ(linhas.size(), 1u);
    // The test never sets the entity, so the window has to fill it in when the row is added.
    EXPECT_EQ(linhas[0].EMPRESA, 1);
    EXPECT_EQ(linhas[0].ANO, QStringLiteral("2024"));
    EXPECT_EQ(linhas[0].MES, QStringLiteral("03"));
    EXPECT_EQ(linhas[0].PUBLICADADOS, QStringLiteral("N"));
    EXPECT_EQ(linhas[0].LINKPORTAL, QStringLiteral("https://portal.teste/marco"));
}

TEST_F(TiposDocFinanceiro, ThePortalRefusesAnIncompleteRowAndAsksBeforeDeleting) {
    TFrmPortalTransparencia w(sessao.dm());
    w.incluir();
    // Clears the year that a new row comes with, leaving the row incomplete.
    w.ano().setText(QString());
    EXPECT_FALSE(w.salvar());
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Informe o Ano.")));
    // A refused save keeps the row open for editing, so the user can correct it without starting
    // again.
    EXPECT_TRUE(w.editando());
    EXPECT_TRUE(armazenado(sessao).empty());
    w.ano().setText(QStringLiteral("2024"));
    // Completes the same row: there is no second incluir(), and the count of 1 below confirms that
    // the refused attempt left nothing behind.
    ASSERT_TRUE(w.salvar());

    w.selecionar(0);
    // The recorded answer stands for the user's reply to the question. With a no the row must
    // survive; with a yes, further down, the same call removes it.
    mensagens.respostas = {false};
    w.excluir();
    EXPECT_EQ(armazenado(sessao).size(), 1u);
    mensagens.respostas = {true};
    w.excluir();
    EXPECT_EQ(mensagens.perguntas.back(), QStringLiteral("Deseja realmente excluir esse registro"));
    EXPECT_TRUE(armazenado(sessao).empty());
}

TEST_F(TiposDocFinanceiro, TheAccountingGroupOpensEachWindow) {
    TFrmPrincipalKAVRO principal(sessao.dm());
    registrarJanelasContabil(principal, sessao.dm());
    // Captions are written with their padding and & marks because botaoDe compares the whole text.
    // One blank fewer and the button is not found.
    const std::pair<QString, QString> janelas[] = {
        {QStringLiteral(" Liquid. de RAP     "),
         QStringLiteral("PREENCHIMENTO DE NÚMERO SEQUENCIAL DE LIQUIDAÇÕES DE RAP PROCESSADOS")},
        {QStringLiteral(" &Transferência       "), QStringLiteral("TRANSFERÊNCIA ENTRE CONTAS")},
        {QStringLiteral("&Ord. Pgto.              "),
         QStringLiteral("CHEQUE DE ORDEM DE PAGAMENTO")},
        {QStringLiteral("&Receitas                "), QStringLiteral("LANÇAMENTOS DE RECEITAS")},
        {QStringLiteral("Portal Transparência"), QStringLiteral("  Dados Portal da Transparência")},
    };
    for (const auto& [legenda, titulo] : janelas) {
        SCOPED_TRACE(legenda.toStdString());
        QToolButton* b = botaoDe(principal, legenda);
        // Stops the test on a missing button, since it is dereferenced right below.
        ASSERT_TRUE(b);
        // The button's parent is its page in the tool box, so the page's index leads to the title
        // of the group the button sits in.
        EXPECT_EQ(
            principal.barraSimAm()->itemText(principal.barraSimAm()->indexOf(b->parentWidget())),
            QStringLiteral("Módulo Contábil"));
        QString aberta;
        // Armed before the click, because the click returns only after the modal window closes.
        // The helper closes it once the title is read. If no window opened, the title would stay
        // empty and the comparison would fail.
        naProximaModal([&](QWidget* j) { aberta = j->windowTitle(); });
        b->click();
        EXPECT_EQ(aberta, titulo);
    }
    // The settlement files send the clerk to this button by group and caption.
    EXPECT_EQ(QString::fromUtf8(kJanelaLiquidacaoRAP),
              QStringLiteral("Módulo Contábil >> ") +
                  kavro::ui::legendaDe(*botaoDe(principal, QStringLiteral(" Liquid. de RAP     ")))
                      .trimmed());
}

} // namespace
