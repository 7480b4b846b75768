// The asset correction window: its rows and classification, its filters, its notices, and the
// type written at once, refused when it is not a type and kept on the screen when the
// database refuses it.

#include "modules/patrimonio/ui/frmalterapat.h"
#include "modules/patrimonio/ui/frmrelacionartipobens.h"
#include "tests/ui/sessaoteste.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

using namespace kavro;
using kavro::patrimonio::ui::TFrmAlteraPat;
using kavro::patrimonio::ui::TFrmRelacionarTipoBens;
using kavro::test::MensagensGravadas;
using kavro::test::SessaoTeste;

namespace {

// Each test gets a session whose database is filled by the function below, and a recorder for the
// messages the program shows. The court's tables are not written here, so a test chooses whether
// the window finds them.
struct AlteraPat : ::testing::Test {
    MensagensGravadas mensagens;
    SessaoTeste sessao{[](db::Connection& c) {
        c.execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        // The last number is the court's detailing code, which decides whether a type fits an
        // asset's account. Type 4 has none.
        for (const char* tipo : {"(1, 'VEICULOS', 601)", "(2, 'MOVEIS', 301)",
                                 "(3, 'TRATORES', 634)", "(4, 'SEM CODIGO', NULL)"})
            c.execute(std::string("INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, "
                                  "CODIGO_TCE_TIP) VALUES ") +
                      tipo);
        // Account 9999 is left out on purpose: asset 15 uses it and must therefore be missing from
        // the window's rows.
        for (const char* conta : {"1231101030000000000", "1231101190000000000",
                                  "1231900000000000000", "1232101010000000000"})
            c.execute("INSERT INTO CONPLA_TCE (BALCO) VALUES (?)", {std::string(conta)});
        // Code, account, type, acquisition, group, tag, description.
        c.execute(
            "INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_CPL_PAT, CODIGO_TIP_PAT, DATAE_PAT,"
            " CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, SEQ_TCE, ORIG_PAT) VALUES"
            " (10, '1231101030000000000', 1, '2023-03-05', 1, '1001', 'CAMINHONETE', 10, 'C')");
        // Together with asset 10 these cover the outcomes: 10 and 12 fit their account's category,
        // 11 has detailing 301 where 601 or 602 is accepted, 13 sits on an account without a
        // category, 14 has no type and 15 is off the chart. The escapes are Windows-1252 bytes, as
        // the database stores its text.
        const char* bens[] = {
            "(11, '1231101030000000000', 2, '2024-02-10', 2, '2001', 'Mesa de reuni\xE3o')",
            "(12, '1231101190000000000', 3, '2024-02-20', 1, '1002', 'TRATOR DE ESTEIRA')",
            "(13, '1231900000000000000', 1, '2024-07-01', 1, '1003', 'M\xC1QUINA')",
            "(14, '1232101010000000000', NULL, '2024-02-28', 4, '4001', 'TERRENO')",
            "(15, '9999', 1, '2024-02-28', 4, '4002', 'FORA DO PLANO')",
        };
        for (const char* b : bens)
            c.execute(std::string("INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_CPL_PAT,"
                                  " CODIGO_TIP_PAT, DATAE_PAT, CODIGO_GRU_PAT, CHAPA_PAT,"
                                  " DISCR_PAT) VALUES ") +
                      b);
    }};

    // Call it before abrir(): the window receives this folder when it is built. Both streams close
    // when the function returns, so the files are complete by then.
    void escreverTabelasDoTribunal() {
        std::ofstream a(sessao.pasta() + "/PR_TipoAgrupamentoBem.XML");
        a << "<TipoAgrupamentoBem>\n";
        // Nature, category, detailing and use, in that order. Nature 1 with category 4 accepts 601
        // and 602, which gives the range 601 to 602 that later tests expect; 301 appears in no
        // row, so type 2 fits nowhere.
        for (const char* l : {"1 4 601 1", "1 4 602 1", "1 11 605 1", "1 37 634 1", "2 41 701 3"}) {
            int n, c, d, u;
            std::sscanf(l, "%d %d %d %d", &n, &c, &d, &u);
            a << "<ROW idTipoNaturezaBem=\"" << n << "\" idTipoCategoriaBem=\"" << c
              << "\" idTipoDetalhamentoBem=\"" << d << "\" idTipoUtilizacaoBem=\"" << u << "\"/>\n";
        }
        a << "</TipoAgrupamentoBem>\n";
        // Declared as UTF-8 and written so, unlike the database text. It has no entry for 602, 605
        // or 701.
        std::ofstream d(sessao.pasta() + "/PR_TipoDetalhamentoBem.XML");
        d << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TipoDetalhamentoBem>\n"
             "<ROW CODIGO=\"301\" DESCR=\"MOBILIÁRIO EM GERAL\"/>\n"
             "<ROW CODIGO=\"601\" DESCR=\"VEÍCULOS DE PASSEIO\"/>\n"
             "<ROW CODIGO=\"634\" DESCR=\"VEÍCULOS FERROVIÁRIOS\"/>\n"
             "</TipoDetalhamentoBem>\n";
    }

    std::unique_ptr<TFrmAlteraPat> abrir() {
        return std::make_unique<TFrmAlteraPat>(sessao.dm().Conexao(),
                                               QString::fromStdString(sessao.pasta()));
    }

    static std::vector<int> codigos(const TFrmAlteraPat& j) {
        std::vector<int> r;
        for (const auto& b : j.bens())
            r.push_back(b.codigo);
        return r;
    }
    // Rows move when a filter changes, so tests name an asset by its code and look its row up at
    // the moment of use. The helpers count on grid row i showing bens()[i]; -1 means the asset is
    // not listed.
    static int linhaDo(const TFrmAlteraPat& j, int codigo) {
        for (std::size_t i = 0; i < j.bens().size(); ++i)
            if (j.bens()[i].codigo == codigo) return static_cast<int>(i);
        return -1;
    }
    static QVariant celula(const TFrmAlteraPat& j, int codigo, int coluna,
                           int papel = Qt::DisplayRole) {
        return j.grade()->model()->index(linhaDo(j, codigo), coluna).data(papel);
    }
    // Makes the asset's row current, which is what the labels under the grid and the F2 key
    // follow.
    static void irPara(TFrmAlteraPat& j, int codigo) {
        j.grade()->setCurrentIndex(j.grade()->model()->index(linhaDo(j, codigo), 0));
    }

    // Asks the database instead of the grid, so a test can tell a type that was written from one
    // that is merely displayed. "?" means the asset does not exist.
    std::string tipoNoBanco(int bem) {
        auto c = sessao.dm().Conexao()->query(
            "SELECT CODIGO_TIP_PAT FROM PT_CADPAT WHERE CODIGO_PAT = ?", {std::int64_t{bem}});
        return c.next() ? c.text(0) : "?";
    }
};

} // namespace

// Every asset on an account of the court's chart, with or without a type, classified; the
// type column coloured by what is wrong; every filter narrowing the rows.
TEST_F(AlteraPat, ListaClassificaColoreEFiltra) {
    escreverTabelasDoTribunal();
    auto j = abrir();
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_EQ(codigos(*j), (std::vector<int>{10, 11, 12, 13, 14}));
    // Asset 12 has type 3, detailing 634, and the table pairs 634 with category 37, so its
    // grouping is valid.
    EXPECT_EQ(celula(*j, 12, 9).toString(), QStringLiteral("37")); // the trailer's detailing
    // A null type is shown as an empty cell, not as zero.
    EXPECT_EQ(celula(*j, 14, 0).toString(), QString());
    struct Cor {
        int bem;
        QColor cor;
    };
    // QColor() stands for no colour: a cell without a background gives an invalid variant, which
    // converts to that same default colour.
    for (const Cor k : {Cor{10, QColor()}, Cor{11, TFrmAlteraPat::corAgrupamentoInvalido()},
                        Cor{12, QColor()}, Cor{13, TFrmAlteraPat::corSemCategoria()},
                        Cor{14, TFrmAlteraPat::corAgrupamentoInvalido()}})
        EXPECT_EQ(celula(*j, k.bem, 0, Qt::BackgroundRole).value<QColor>(), k.cor) << k.bem;

    // The years come from the acquisition dates, newest first, after the entry that lifts the
    // filter.
    ASSERT_EQ(j->filtroAno()->count(), 3);
    EXPECT_EQ(j->filtroAno()->itemText(0), QStringLiteral("Todos"));
    EXPECT_EQ(j->filtroAno()->itemText(1), QStringLiteral("2024"));
    EXPECT_EQ(j->filtroAno()->itemText(2), QStringLiteral("2023"));

    // The filter is kept as a function so that the loop can clear the window first and apply it
    // afterwards.
    struct Caso {
        std::function<void()> filtrar;
        std::vector<int> bens;
        const char* nome;
    };
    // Some cases show how the matching works. "REUNIÃO" finds "Mesa de reunião", so case is
    // ignored even for accented letters. The quotes are searched for as ordinary text and match
    // nothing. In "123_9" the underscore stands for any one character, which fits 1231900... and
    // no other account listed.
    const Caso casos[] = {
        {[&] { j->filtroDescricao()->setText(QStringLiteral("REUNIÃO")); }, {11}, "descrição"},
        {[&] { j->filtroDescricao()->setText(QStringLiteral("x' OR '1'='1")); }, {}, "aspas"},
        {[&] { j->filtroConta()->setText(QStringLiteral("1231101")); }, {10, 11, 12}, "conta"},
        {[&] { j->filtroConta()->setText(QStringLiteral("123_9")); }, {13}, "curinga"},
        {[&] { j->filtroAno()->setCurrentText(QStringLiteral("2023")); }, {10}, "ano"},
        {[&] { j->filtroMes()->setCurrentIndex(2); }, {11, 12, 14}, "mês"},
        {[&] { j->filtroGrupo()->setText(QStringLiteral("2")); }, {11}, "grupo"},
        {[&] { j->filtroChapa()->setText(QStringLiteral("1002")); }, {12}, "chapa"},
        {[&] { j->filtroCategoria()->setText(QStringLiteral("4")); }, {10, 11}, "categoria"},
        {[&] {
             // February alone gives 11, 12 and 14, and group 1 alone gives 10, 12 and 13; both
             // together leave 12, so the filters add up.
             j->filtroMes()->setCurrentIndex(2);
             j->filtroGrupo()->setText(QStringLiteral("1"));
         },
         {12},
         "mês e grupo"},
    };
    for (const Caso& caso : casos) {
        // Clears the previous case's filter; without it the conditions would pile up and later
        // cases would find too few rows.
        j->cancelar();
        caso.filtrar();
        EXPECT_EQ(codigos(*j), caso.bens) << caso.nome;
    }
    // The position in the list equals the month number, which is why index 2 above means February.
    EXPECT_EQ(j->filtroMes()->itemText(2).left(2), QStringLiteral("02"));
    j->cancelar();
    EXPECT_EQ(codigos(*j), (std::vector<int>{10, 11, 12, 13, 14}));
}

// Under the grid: the court's description of the detailing and the range the row's nature and
// category accept, red when the detailing is outside; an account without a category says so.
// F2 presets the relation window to that range (all codes without one).
TEST_F(AlteraPat, AvisoDaFaixaDeDetalhamento) {
    escreverTabelasDoTribunal();
    auto j = abrir();
    // Type 2 carries detailing 301, outside 601 to 602, so the notice is red. The description
    // belongs to the type's own code, 301, not to the accepted range.
    irPara(*j, 11);
    EXPECT_EQ(j->rotuloDescricaoTce()->text(), QStringLiteral("MOBILIÁRIO EM GERAL"));
    EXPECT_EQ(j->rotuloAviso()->text(),
              QStringLiteral("AVISO: O Tipo de Detalhamento relacionado ao Tipo de Bem KOLV deve "
                             "ser de 601 até 602"));
    EXPECT_TRUE(j->rotuloAviso()->styleSheet().contains(QStringLiteral("255, 85, 85")));
    EXPECT_EQ(j->faixaParaRelacao(), std::make_pair(601, 602));
    // Same account and so the same range, but type 1 carries 601, which lies inside it: the text
    // stays and the red goes.
    irPara(*j, 10);
    EXPECT_TRUE(j->rotuloAviso()->text().endsWith(QStringLiteral("601 até 602")));
    EXPECT_TRUE(j->rotuloAviso()->styleSheet().isEmpty());
    // Type 1 does have a description, yet it is left empty here because the account has no
    // category to judge it by.
    irPara(*j, 13);
    EXPECT_EQ(j->rotuloAviso()->text(),
              QStringLiteral("AVISO: A Conta Contábil do Bem não existe no quadro "
                             "ContaContabilXTipoCategoriaBem de relacionamento do TCE."));
    EXPECT_TRUE(j->rotuloDescricaoTce()->text().isEmpty());
    // With no category to narrow it, the range spans 1 to 999999.
    EXPECT_EQ(j->faixaParaRelacao(), std::make_pair(1, 999999));
}

// A type written at once; one that is not a type refused with its message and nothing
// written; a database refusal shown, nothing written and the typed type kept on the screen
// until typed again or cancelled.
TEST_F(AlteraPat, GravaOTipoOuRecusaEMantemODigitado) {
    escreverTabelasDoTribunal();
    auto j = abrir();
    QAbstractItemModel* m = j->grade()->model();
    // Looks the index up again at each use, since a write may reload the rows and leave an older
    // index pointing nowhere.
    const auto tipo = [&](int bem) { return m->index(linhaDo(*j, bem), 0); };

    // An unknown code, a text that is not a number and an empty entry are refused alike. setData
    // answers false and the cell goes back to the stored type, so nothing is left pending.
    for (const char* invalido : {"99", "abc", ""}) {
        mensagens.vistas.clear();
        EXPECT_FALSE(m->setData(tipo(11), QString::fromUtf8(invalido), Qt::EditRole));
        ASSERT_EQ(mensagens.vistas.size(), 1u) << invalido;
        EXPECT_EQ(mensagens.vistas[0].texto, QStringLiteral("Tipo de Bem não existe."));
        EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("Erro"));
        EXPECT_EQ(tipoNoBanco(11), "2");
        EXPECT_EQ(tipo(11).data().toString(), QStringLiteral("2"));
    }

    mensagens.vistas.clear();
    ASSERT_TRUE(m->setData(tipo(11), QStringLiteral("1"), Qt::EditRole));
    EXPECT_TRUE(mensagens.vistas.empty());
    EXPECT_EQ(tipoNoBanco(11), "1");
    // Column 1 follows the type: type 1 brings detailing 601 in place of 301, which is inside the
    // account's range.
    EXPECT_EQ(celula(*j, 11, 1).toString(), QStringLiteral("601"));
    EXPECT_FALSE(celula(*j, 11, 0, Qt::BackgroundRole).isValid()); // a valid grouping now
    // An asset without a type is given one.
    ASSERT_TRUE(j->digitarTipo(linhaDo(*j, 14), QStringLiteral("1")));
    EXPECT_EQ(tipoNoBanco(14), "1");

    // Makes the database refuse a type that the window itself accepts, as type 3 exists. Asset 12
    // already holds type 3, but Firebird does not apply a new CHECK to rows already stored, so the
    // constraint can be added and takes effect on the next write.
    sessao.dm().Conexao()->execute(
        "ALTER TABLE PT_CADPAT ADD CONSTRAINT CK_TIPO_PAT CHECK (CODIGO_TIP_PAT <> 3)");
    mensagens.vistas.clear();
    // True although nothing was written: the entry is a real type and stays in the cell as
    // pending, unlike the invalid entries above, which give false.
    EXPECT_TRUE(m->setData(tipo(10), QStringLiteral("3"), Qt::EditRole));
    ASSERT_FALSE(mensagens.vistas.empty());
    EXPECT_EQ(mensagens.vistas[0].tipo, MessageKind::Error);
    EXPECT_TRUE(mensagens.vistas[0].texto.startsWith(QStringLiteral("O seguinte erro ocorreu:")));
    EXPECT_TRUE(mensagens.vistas[0].texto.contains(QStringLiteral("CK_TIPO_PAT")));
    EXPECT_EQ(tipoNoBanco(10), "1");
    EXPECT_TRUE(j->pendente(linhaDo(*j, 10)));
    EXPECT_EQ(tipo(10).data().toString(), QStringLiteral("3"));
    // The detailing still belongs to the stored type 1; the pending type 3 would show 634.
    EXPECT_EQ(celula(*j, 10, 1).toString(), QStringLiteral("601"));

    // Typed again after the mend, it is written.
    sessao.dm().Conexao()->execute("ALTER TABLE PT_CADPAT DROP CONSTRAINT CK_TIPO_PAT");
    // The cell already displays 3, so this write must go through even though the typed text equals
    // the text shown.
    ASSERT_TRUE(m->setData(tipo(10), QStringLiteral("3"), Qt::EditRole));
    EXPECT_FALSE(j->pendente(linhaDo(*j, 10)));
    EXPECT_EQ(tipoNoBanco(10), "3");

    // "Cancela&r" drops what the database refused and shows the rows as it holds them.
    sessao.dm().Conexao()->execute(
        "ALTER TABLE PT_CADPAT ADD CONSTRAINT CK_TIPO_PAT2 CHECK (CODIGO_TIP_PAT <> 2)");
    // Type 2 exists, so it passes the window's own check and is stopped by the new constraint,
    // leaving it pending.
    EXPECT_TRUE(m->setData(tipo(12), QStringLiteral("2"), Qt::EditRole));
    EXPECT_TRUE(j->pendente(linhaDo(*j, 12)));
    j->cancelar();
    EXPECT_FALSE(j->pendente(linhaDo(*j, 12)));
    // Back to 3, the type the database has held since the start.
    EXPECT_EQ(celula(*j, 12, 0).toString(), QStringLiteral("3"));
}

// Without the court's tables the window says so once and still works: no description, the
// groupings unjudged, the relation window open to every code.
TEST_F(AlteraPat, SemAsTabelasDoTribunalAJanelaFunciona) {
    auto j = abrir();
    // Neither of the two tables is there, yet a single notice is expected.
    ASSERT_EQ(mensagens.vistas.size(), 1u);
    EXPECT_EQ(mensagens.vistas[0].titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(codigos(*j), (std::vector<int>{10, 11, 12, 13, 14}));
    // Asset 11 is coloured when the tables exist; without them there is no grouping to compare
    // with, so it stays plain.
    EXPECT_FALSE(celula(*j, 11, 0, Qt::BackgroundRole).isValid());
    // Still coloured, because the missing category is known without the tables in the folder.
    EXPECT_EQ(celula(*j, 13, 0, Qt::BackgroundRole).value<QColor>(),
              TFrmAlteraPat::corSemCategoria());
    irPara(*j, 11);
    EXPECT_TRUE(j->rotuloDescricaoTce()->text().isEmpty());
    EXPECT_TRUE(j->rotuloAviso()->text().isEmpty());
    EXPECT_EQ(j->faixaParaRelacao(), std::make_pair(1, 999999));
    ASSERT_TRUE(j->digitarTipo(linhaDo(*j, 11), QStringLiteral("1")));
    EXPECT_EQ(tipoNoBanco(11), "1");
}

// F2 on a row opens the type relation with the row's detailing range preset and the transfer
// button shown; the type chosen there becomes the asset's.
TEST_F(AlteraPat, F2AbreARelacaoNaFaixaETransfereOTipoEscolhido) {
    escreverTabelasDoTribunal();
    auto j = abrir();
    j->show();
    irPara(*j, 11);
    bool viu = false;
    // Queued before the key is sent, because F2 does not return until the relation window closes.
    // The timer fires inside that window's event loop and plays the user's part there.
    QTimer::singleShot(0, j.get(), [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* relacao = qobject_cast<TFrmRelacionarTipoBens*>(modal);
        // Whatever other modal window opened has to be closed, or the key event below would never
        // return and the test would hang.
        if (!relacao) {
            if (modal) modal->close();
            ADD_FAILURE() << "a relação de tipos não abriu";
            return;
        }
        viu = true;
        // The range of asset 11's account, the same one that faixaParaRelacao gives for its row.
        EXPECT_EQ(relacao->filtroDe()->value(), 601);
        EXPECT_EQ(relacao->filtroAte()->value(), 602);
        EXPECT_TRUE(relacao->botaoTransferir()->isVisibleTo(relacao));
        EXPECT_EQ(relacao->grade()->rowCount(), 1); // only type 1 (601) is in the range
        // The transfer acts on the current row, so one is selected before the click.
        relacao->grade()->setCurrentCell(0, 0);
        relacao->botaoTransferir()->click();
    });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // Delivered directly and not queued, so the checks below run after the relation window has
    // closed and the type has been transferred.
    QApplication::sendEvent(j->grade(), &f2);
    // Stays false when F2 opens nothing, since the timer then has no event loop to run in.
    EXPECT_TRUE(viu);
    EXPECT_EQ(tipoNoBanco(11), "1");
    EXPECT_EQ(celula(*j, 11, 1).toString(), QStringLiteral("601"));
}
