// The carried-over settlement numbering window: a typed number is saved on leaving its row and
// refused when it is not a number, the filters refilter as the clerk types, "&Atualizar
// Sequências" asks first and copies from the previous exercise, and a refused save keeps what
// was typed on screen with the reason.

#include "modules/contabil/ui/frmliqrp.h"
#include "shell/cp1252.h"
#include "tests/ui/sessaoteste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::contabil::ui;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// Two scripts fill the session: this one the current exercise, the next one the exercise before
// it. Each test opens the window over them, types in the grid's model, the filters or the update
// button, and compares the sequence column on screen with LIQSEQ_ORDCRONOL in VIEWLIQ. The
// exercises are linked by PKEMPR and NUMSUBR here, which name the PKEMP and NUMSUB of the previous
// one. A typed number is pending until its row is left, the window closes or gravar is called.
void exercicio(db::Connection& c) {
    // The two commitments differ in every field the filters use: 101 is of 2023, place 0201001,
    // function 04; 102 is of 2022, place 0301001, function 10. Only 102 starts with a sequence, 5.
    for (const char* sql : {
             "INSERT INTO CADCLI (DB, MEXER, EMPRESA) VALUES (0, '2024', 1)",
             "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'PREFEITURA',"
             " '0001234', 1)",
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, BALCO, RPROC)"
             " VALUES (10, 1, '1', '02', '001', 'S', '321110100', 'S')",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO, CODLO_ANT, CFPRO_ANT,"
             " CATEC_ANT, PRODU) VALUES (1, 1, 10, 101, 2023, '0201001', '04.122.0010.2001.0000',"
             " '3.3.90.39.00', 'MATERIAL DE LIMPEZA')",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO, CODLO_ANT, CFPRO_ANT,"
             " CATEC_ANT, PRODU) VALUES (2, 1, 10, 102, 2022, '0301001', '10.301.0020.2010.0000',"
             " '3.1.90.11.00', 'SERVIÇOS MÉDICOS')",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR) VALUES"
             " (1, 1, '2024-01-20', 100.00, 501, 1)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR,"
             " LIQSEQ_ORDCRONOL) VALUES (2, 1, '2024-02-01', 80.00, 502, 2, 5)",
         })
        c.execute(sql);
}

// Both settlements have a sequence here, 41 and 43, but only the first is still owed: 0 paid of
// 100.00, against 80.00 paid of 80.00. The copy must therefore take 41 and leave 43.
void anterior(db::Connection& c) {
    c.execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, VAPAG, LIQSEQ_ORDCRONOL) VALUES"
              " (501, 1, '2023-05-10', 100.00, 0, 41)");
    c.execute("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, VAPAG, LIQSEQ_ORDCRONOL) VALUES"
              " (502, 2, '2023-07-01', 80.00, 80.00, 43)"); // fully paid
}

// Each test gets a new session, so numbers saved by one are not seen by another. The recorder is
// declared before the session, so it exists before the session is built and outlives it.
class JanelaLiqRP : public ::testing::Test {
protected:
    MensagensGravadas mensagens;
    SessaoTeste sessao{exercicio, anterior};

    // Keeps a settlement without a number, "-", apart from one that is not found, "?". NUMSUB is
    // fixed at 1 because both settlements of the current exercise have it.
    std::string gravado(int pkemp) {
        auto q = sessao.dm().Conexao()->query(
            "SELECT LIQSEQ_ORDCRONOL FROM VIEWLIQ WHERE PKEMP = ? AND NUMSUB = 1",
            {std::int64_t{pkemp}});
        return q.next() ? (q.isNull(0) ? "-" : q.text(0)) : "?";
    }
    // The grid's row of a commitment, by its number (second column).
    static int linha(TFrmLiqRP& w, int nempg) {
        auto* m = w.grade().model();
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->index(i, 1).data().toInt() == nempg) return i;
        // An ASSERT cannot be used in a function that returns a value. The test is marked as
        // failed and goes on with row 0, so later failures may only be a consequence of this one.
        ADD_FAILURE() << "no row of commitment " << nempg;
        return 0;
    }
    // Looks the row up again on each call, so it stays right after the list is filtered or
    // reloaded.
    static QString sequencia(TFrmLiqRP& w, int nempg) {
        return w.grade().model()->index(linha(w, nempg), 0).data().toString();
    }
};

} // namespace

TEST_F(JanelaLiqRP, ATypedNumberIsSavedOnLeavingTheRowAndANonNumberRefused) {
    TFrmLiqRP w(sessao.dm());
    EXPECT_EQ(
        w.windowTitle(),
        QStringLiteral("PREENCHIMENTO DE NÚMERO SEQUENCIAL DE LIQUIDAÇÕES DE RAP PROCESSADOS"));
    ASSERT_EQ(w.grade().model()->rowCount(), 2);
    // Shown so that the isVisible check at the end says something: a window never shown would be
    // invisible anyway.
    w.show();
    auto* m = w.grade().model();
    const QModelIndex de101 = m->index(linha(w, 101), 0), de102 = m->index(linha(w, 102), 0);
    w.grade().setCurrentIndex(de101);

    EXPECT_FALSE(m->setData(de101, QStringLiteral("12a"), Qt::EditRole));
    EXPECT_TRUE(mensagens.mostrou(QStringLiteral("Informe a sequência com um número de 1 a "
                                                 "999999999.")));
    // Zero is a number but lies below the accepted range, which starts at 1.
    EXPECT_FALSE(m->setData(de101, QStringLiteral("0"), Qt::EditRole));

    EXPECT_TRUE(m->setData(de101, QStringLiteral("17"), Qt::EditRole));
    EXPECT_EQ(gravado(1), "-"); // still on its row
    // Moving the current row is what triggers the save. Both indexes were taken before it and are
    // used after it, so saving must not rebuild the rows.
    w.grade().setCurrentIndex(de102);
    EXPECT_EQ(gravado(1), "17");
    EXPECT_EQ(sequencia(w, 101), QStringLiteral("17"));

    // Cleared, then the window closed: closing leaves the row too.
    EXPECT_TRUE(m->setData(de102, QString(), Qt::EditRole));
    w.reject();
    // Commitment 102 began with 5, so "-" proves that the cleared cell was written as NULL on
    // closing.
    EXPECT_EQ(gravado(2), "-");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(JanelaLiqRP, TheFiltersRefilterAsTheClerkTypes) {
    TFrmLiqRP w(sessao.dm());
    // insert() validates its text and signals an edit as typing does, so the list must refilter
    // with no search call.
    w.local().insert(QStringLiteral("03"));
    ASSERT_EQ(w.grade().model()->rowCount(), 1);
    EXPECT_EQ(w.grade().model()->index(0, 1).data(), QStringLiteral("102"));
    w.local().clear();
    EXPECT_EQ(w.grade().model()->rowCount(), 2);

    // The masked field: the typed digits, the rest of the mask free.
    w.funcional().setCursorPosition(0);
    w.funcional().insert(QStringLiteral("041"));
    // The digits 041 match the start of 04.122.0010.2001.0000, the classification of 101; 102
    // begins with 10.301 and drops out.
    ASSERT_EQ(w.grade().model()->rowCount(), 1);
    EXPECT_EQ(w.grade().model()->index(0, 1).data(), QStringLiteral("101"));
    w.ano().insert(QStringLiteral("2022"));
    // The filters add up: the function still selects 101, of 2023, while the year asks for 2022.
    EXPECT_EQ(w.grade().model()->rowCount(), 0);
    w.empenho().insert(QStringLiteral("x")); // digits only
    EXPECT_TRUE(w.empenho().text().isEmpty());
}

TEST_F(JanelaLiqRP, UpdatingAsksFirstAndCopiesThePreviousExercisesOpenNumbers) {
    TFrmLiqRP w(sessao.dm());
    EXPECT_EQ(w.botaoAtualizar().toolTip(),
              QStringLiteral("Atualizar as sequências dos Restos a Pagar Processados conforme "
                             "Sequencial do exercício anterior."));
    // Answers given in advance to the confirmation: first a no, which must leave the table as it
    // was.
    mensagens.respostas = {false};
    w.botaoAtualizar().click();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0],
              QStringLiteral("Deseja realmente atualizar as sequências conforme a base de dados "
                             "do exercício anterior?\rAs sequências já configuradas serão também "
                             "atualizadas!"));
    EXPECT_EQ(gravado(1), "-");

    mensagens.respostas = {true};
    w.botaoAtualizar().click();
    // Commitment 1 points to settlement 501/1 of the previous exercise, whose sequence is 41.
    EXPECT_EQ(gravado(1), "41");
    EXPECT_EQ(gravado(2), "5"); // fully paid there: keeps its own
    EXPECT_EQ(sequencia(w, 101), QStringLiteral("41"));
    EXPECT_TRUE(mensagens.vistas.empty());
}

TEST_F(JanelaLiqRP, ARefusedSaveIsReportedAndTheTypedNumbersStay) {
    auto& c = *sessao.dm().Conexao();
    c.execute("CREATE EXCEPTION E_MES_TRAVADO 'Mes travado'");
    // Refuses updates of commitment 2 only. Commitment 1 could be written by itself, so finding it
    // unchanged later shows that the whole save was undone.
    c.execute("CREATE TRIGGER VIEWLIQ_TRAVA FOR VIEWLIQ BEFORE UPDATE AS BEGIN"
              " IF (NEW.PKEMP = 2) THEN EXCEPTION E_MES_TRAVADO; END");
    TFrmLiqRP w(sessao.dm());
    auto* m = w.grade().model();
    ASSERT_TRUE(m->setData(m->index(linha(w, 101), 0), QStringLiteral("8"), Qt::EditRole));
    ASSERT_TRUE(m->setData(m->index(linha(w, 102), 0), QStringLiteral("9"), Qt::EditRole));
    // Neither edit left its row, so both numbers are pending when gravar is called and go into the
    // same save.
    EXPECT_FALSE(w.gravar());
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_TRUE(mensagens.vistas[0].texto.startsWith(QStringLiteral("O seguinte erro ocorreu:\r")));
    EXPECT_TRUE(mensagens.vistas[0].texto.contains(QStringLiteral("Mes travado")));
    EXPECT_EQ(gravado(1), "-"); // all or nothing
    EXPECT_EQ(sequencia(w, 101), QStringLiteral("8"));
    EXPECT_EQ(sequencia(w, 102), QStringLiteral("9"));

    // The window does not close over numbers it could not save.
    w.show();
    // Closing tries the save again, meets the same trigger and must keep the window open.
    w.reject();
    EXPECT_TRUE(w.isVisible());

    // The same refusal during the copy: reported, nothing written, the numbers on screen.
    mensagens.respostas = {true};
    w.botaoAtualizar().click();
    // The refusals of gravar and of closing are already in the list, so only the last message
    // belongs to the copy.
    EXPECT_TRUE(mensagens.vistas.back().texto.contains(QStringLiteral("Mes travado")));
    EXPECT_EQ(gravado(1), "-");
    // The screen takes the copied 41 although the table kept NULL. Commitment 102 has nothing to
    // copy, being fully paid, so its typed 9 stays; the trigger's message shows that its row was
    // part of the same write.
    EXPECT_EQ(sequencia(w, 101), QStringLiteral("41"));
    EXPECT_EQ(sequencia(w, 102), QStringLiteral("9"));
}
