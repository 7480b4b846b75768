// The carried-over settlements numbered by hand or from the previous exercise: which
// settlements are listed, the five filters (typed values never reach the SQL text), the copy
// of the previous exercise's numbers, and the save of every pending number in one transaction.

#include "modules/contabil/dm_liqrp.h"
#include "shell/apperror.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <set>

using namespace kavro;
using namespace kavro::contabil;
using kavro::test::TestDatabase;

namespace {

using Chave = std::pair<std::int64_t, std::int64_t>;

// Exercises TDM_LiqRP against two test databases: the current exercise, filled by exercicio(), and
// the previous one, filled by anterior(). A current settlement holds the key of its earlier self
// in PKEMPR and NUMSUBR, and the copy follows that pair. The LiqRP fixture fills both databases
// before it opens the listing, and its helpers tell the rows in memory (chaves, linha) from the
// value stored in VIEWLIQ (gravado). The tests edit, filter or copy and then compare these two
// sides, so changing one seeded row can move the expectations of several tests.
void exercicio(db::Connection& c) {
    for (const char* sql : {
             // Processed payables' allocation, an unprocessed one, a budget one and one of
             // another ledger account.
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, BALCO, RPROC)"
             " VALUES (10, 1, '1', '02', '001', 'S', '321110100', 'S')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, BALCO, RPROC)"
             " VALUES (11, 1, '1', '03', '002', 'S', '321120100', 'N')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (12, 1, 'N',"
             " '321110100', 'S')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (13, 1, 'S',"
             " '631100000', 'S')",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO, CODLO_ANT, CFPRO_ANT,"
             " CATEC_ANT, PRODU) VALUES (1, 1, 10, 101, 2023, '0201001', '04.122.0010.2001.0000',"
             " '3.3.90.39.00', 'MATERIAL ' || LPAD('', 300, 'X'))",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO, NPROCLIQUID, CODLO_ANT,"
             " CFPRO_ANT, CATEC_ANT) VALUES (2, 1, 11, 102, 2022, 'S', '0301001',"
             " '10.301.0020.2010.0000', '3.1.90.11.00')",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO) VALUES (3, 1, 11, 103,"
             " 2023)",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO) VALUES (4, 1, 12, 104,"
             " 2023)",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG, ANO_RESTO) VALUES (5, 1, 13, 105,"
             " 2023)",
             "INSERT INTO DESPES (PKEMP, EMPRESA, FICHA, NEMPG) VALUES (6, 1, 10, 106)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR) VALUES"
             " (1, 1, '2024-01-20', 100.00, 501, 1)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES"
             " (1, 2, 1, '2024-01-21', -20.00)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR,"
             " LIQSEQ_ORDCRONOL) VALUES (1, 3, '2024-01-22', 50.00, 501, 3, 7)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR) VALUES"
             " (1, 4, '2024-01-23', 10.00, 501, 5)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR) VALUES"
             " (2, 1, '2024-02-01', 80.00, 502, 2)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR) VALUES"
             " (2, 2, '2024-02-02', 10.00, 502, 4)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PKEMPR, NUMSUBR,"
             " LIQSEQ_ORDCRONOL) VALUES (2, 3, '2024-02-03', 10.00, 502, 6, 9)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 1, '2024-01-05', 10)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (4, 1, '2024-01-05', 10)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (5, 1, '2024-01-05', 10)",
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (6, 1, '2024-01-05', 10)",
         })
        c.execute(sql);
}

// Each row is the far end of a PKEMPR/NUMSUBR pair seeded in exercicio(): 501/1 answers to the
// current 1/1, 501/3 to 1/3, 501/5 to 1/4, 502/2 to 2/1, 502/4 to 2/2 and 502/6 to 2/3. Numbers 41
// and 43 are expected to be copied. Each other row has its own reason to be passed over, so a
// broken condition shows at one key.
void anterior(db::Connection& c) {
    for (const char* sql : {
             // Open: copied.
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, VAPAG, LIQSEQ_ORDCRONOL) VALUES"
             " (501, 1, '2023-05-10', 100.00, 0, 41)",
             // Fully paid.
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, VAPAG, LIQSEQ_ORDCRONOL) VALUES"
             " (501, 3, '2023-06-10', 50.00, 50.00, 42)",
             // Partly paid: copied.
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, VAPAG, LIQSEQ_ORDCRONOL) VALUES"
             " (502, 2, '2023-07-01', 80.00, 30.00, 43)",
             // A reversal.
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, LIQSEQ_ORDCRONOL) VALUES"
             " (502, 4, 2, '2023-07-02', 10.00, 44)",
             // Of an earlier exercise.
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL) VALUES"
             " (501, 5, '2022-12-30', 10.00, 45)",
             // Never numbered.
             "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (502, 6, '2023-08-01', 10)",
         })
        c.execute(sql);
}

// GoogleTest builds a new fixture for each test, so a trigger or a deletion in one does not reach
// the next. Members are initialised in the order declared, which is why the databases stand before
// their connections and both connections before dm.
struct LiqRP : ::testing::Test {
    TestDatabase atual;
    TestDatabase ant{SuiteDatabaseKind::Exercise, "KOLV2023.FDB"};
    std::shared_ptr<db::Connection> c = atual.connection();
    std::shared_ptr<db::Connection> a = ant.connection();
    // The previous database is handed over as a function, not as a connection, so the listing can
    // open and numbers can be typed before anyone needs it.
    // WithoutThePreviousDatabaseNothingChanges depends on this.
    TDM_LiqRP dm{c, [this]() -> db::Connection& { return *a; }, 2023};

    // Both databases are filled before Abrir(), since the listing is read there; rows added later
    // would need a reopening to be seen.
    void SetUp() override {
        exercicio(*c);
        anterior(*a);
        dm.Abrir();
    }

    // Gives the keys as a set, so the tests compare which settlements are listed and say nothing
    // of their order.
    std::set<Chave> chaves() const {
        std::set<Chave> r;
        for (const auto& l : dm.cdsLiq())
            r.insert({l.pkemp, l.numsub});
        return r;
    }
    // A position holds just for the current listing, so the tests look the key up again after a
    // filter or a save instead of keeping an index. A key that is not listed is reported as a
    // failure, and the test goes on with position 0.
    std::size_t linha(Chave k) const {
        for (std::size_t i = 0; i < dm.cdsLiq().size(); ++i)
            if (dm.cdsLiq()[i].pkemp == k.first && dm.cdsLiq()[i].numsub == k.second) return i;
        ADD_FAILURE() << "no row " << k.first << "/" << k.second;
        return 0;
    }
    // Asks the database and not dm, so a number typed but not yet saved does not show here. "-"
    // means the row exists with a NULL number, "?" that the row is gone.
    std::string gravado(Chave k) const {
        auto q = c->query("SELECT LIQSEQ_ORDCRONOL FROM VIEWLIQ WHERE PKEMP = ? AND NUMSUB = ?",
                          {k.first, k.second});
        return q.next() ? (q.isNull(0) ? "-" : q.text(0)) : "?";
    }
};

} // namespace

TEST_F(LiqRP, ListsThePositiveSettlementsOfProcessedCarriedOverPayables) {
    // Not the reversal, nor an unprocessed payable, a budget allocation, another ledger
    // account or a commitment that was not carried over.
    EXPECT_EQ(chaves(), (std::set<Chave>{{1, 1}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}}));
    const LiquidacaoRP& l = dm.cdsLiq()[linha({1, 3})];
    EXPECT_EQ(l.LIQSEQ_ORDCRONOL, 7);
    EXPECT_EQ(l.empresa, 1);
    EXPECT_EQ(l.DATAE, QStringLiteral("22/01/2024"));
    EXPECT_EQ(l.PKEMPR, 501);
    EXPECT_EQ(l.NUMSUBR, 3);
    EXPECT_EQ(l.codlo_ant, QStringLiteral("0201001"));
    EXPECT_EQ(l.cfpro_ant, QStringLiteral("04.122.0010.2001.0000"));
    EXPECT_EQ(l.catec_ant, QStringLiteral("3.3.90.39.00"));
    // Taken from allocation 10 and joined as text: "1", "02" and "001" give "102001", so the
    // leading zeros must survive.
    EXPECT_EQ(l.PODER + l.ORGAO + l.UNIDADE, QStringLiteral("102001"));
    EXPECT_EQ(l.FICHA, 10);
    EXPECT_EQ(l.NEMPG, 101);
    EXPECT_EQ(l.ano_resto, 2023);
    // The seed is "MATERIAL " (9 characters) followed by 300 X, 309 in all; the listing keeps the
    // first 255.
    EXPECT_EQ(l.PRODU.size(), 255);
    EXPECT_TRUE(l.PRODU.startsWith(QStringLiteral("MATERIAL XX")));
    EXPECT_EQ(l.VALIQ.toFixed(2), "50.00");
    EXPECT_FALSE(dm.cdsLiq()[linha({1, 1})].LIQSEQ_ORDCRONOL);
}

TEST_F(LiqRP, FiltersJoinTheTypedFieldsAndNeverRunThemAsSql) {
    const std::set<Chave> de1{{1, 1}, {1, 3}, {1, 4}}, de2{{2, 1}, {2, 2}, {2, 3}}, nada;
    struct Caso {
        const char* nome;
        FiltroLiqRP filtro;
        std::set<Chave> esperado;
    };
    // The chaves() calls in this table run while it is built, before the first Pesquisar, so they
    // stand for the whole list. In the functional field an underscore or a space takes one
    // character of any kind: "__.301.__20" fits the start of "10.301.0020.2010.0000" and not
    // "04.122.0010.2001.0000". Texts too long for a column or a number out of range must give an
    // empty list, not an error.
    const Caso casos[] = {
        {"blank", {}, chaves()},
        {"local prefix", {.Local = "03"}, de2},
        {"functional, blanks match anything", {.Funcional = "04.1__.____.____.____"}, de1},
        {"functional typed whole", {.Funcional = "10.301.0020.2010.0000"}, de2},
        {"longer than the column", {.Local = "0301001999"}, nada},
        {"longer than any column", {.Local = QString(70, '0')}, nada},
        {"a number no commitment can have", {.Empenho = "99999999999"}, nada},
        {"functional with a blank inside", {.Funcional = "__.301.__20"}, de2},
        {"functional as the masked field shows it", {.Funcional = "10.   .    .    .    "}, de2},
        {"economic category", {.Categoria = "3.1"}, de2},
        {"year", {.Ano = "2022"}, de2},
        {"commitment", {.Empenho = " 101 "}, de1},
        {"joined with AND", {.Local = "02", .Ano = "2022"}, nada},
        {"not a number", {.Empenho = "abc"}, nada},
        {"quote and wildcard are text", {.Local = "0' OR '1'='1"}, nada},
        {"percent in a masked field", {.Funcional = "%"}, chaves()},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each search starts from the full list and not from the result of the one before: "local
        // prefix" leaves de2, and the next case still finds de1.
        dm.Pesquisar(k.filtro.Local, k.filtro.Funcional, k.filtro.Empenho, k.filtro.Ano,
                     k.filtro.Categoria);
        EXPECT_EQ(chaves(), k.esperado);
    }
}

TEST_F(LiqRP, TheCopyTakesTheNumbersOfOpenSettlementsOfThePreviousExercise) {
    std::vector<std::pair<QString, long long>> progresso;
    dm.setProgresso([&](const QString& op, long long v) { progresso.emplace_back(op, v); });
    // The result counts the numbers copied, not the rows visited: six settlements are listed, and
    // two of them have an open counterpart.
    EXPECT_EQ(dm.Atualizar(), 2);
    // Copied; fully paid there (keeps 7); of an earlier exercise; a reversal there; never
    // numbered there (keeps 9).
    EXPECT_EQ(gravado({1, 1}), "41");
    EXPECT_EQ(gravado({2, 1}), "43");
    EXPECT_EQ(gravado({1, 3}), "7");
    EXPECT_EQ(gravado({1, 4}), "-");
    EXPECT_EQ(gravado({2, 2}), "-");
    EXPECT_EQ(gravado({2, 3}), "9");
    EXPECT_EQ(dm.cdsLiq()[linha({1, 1})].LIQSEQ_ORDCRONOL, 41); // reopened
    EXPECT_FALSE(dm.pendente());
    // One opening notice, one for each of the six listed rows and one closing notice make eight.
    // Rows that get no number still advance the count.
    ASSERT_EQ(progresso.size(), 8u);
    EXPECT_EQ(progresso.front(), std::make_pair(QStringLiteral("CRIAR"), 6LL));
    EXPECT_EQ(progresso[1].first, QStringLiteral("INCREMENTA"));
    EXPECT_EQ(progresso.back().first, QStringLiteral("DESTRUIR"));

    // Only the rows the filter shows.
    c->execute("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = NULL");
    // Commitment 102 leaves the three settlements of PKEMP 2 in the list. After the wipe 2/1 gets
    // 43 again, while 1/1 stays NULL although its counterpart 501/1 is still open: the copy walks
    // the listed rows, not the table.
    dm.Pesquisar({}, {}, QStringLiteral("102"), {}, {});
    EXPECT_EQ(dm.Atualizar(), 1);
    EXPECT_EQ(gravado({2, 1}), "43");
    EXPECT_EQ(gravado({1, 1}), "-");
}

TEST_F(LiqRP, WithoutThePreviousDatabaseNothingChanges) {
    // Declared outside the lambda because the lambda returns a reference; the connection has to
    // live longer than the call that attaches it.
    std::shared_ptr<db::Connection> perdida;
    TDM_LiqRP semAnterior(
        c,
        [&perdida, this]() -> db::Connection& {
            db::ConnectParams p;
            p.location = (ant.dir().path() / "ARQ2023" / "KOLV2023.FDB").string();
            perdida = db::Connection::attach(p);
            return *perdida;
        },
        2023);
    // "CRIAR" is the notice that opens the progress, so this flag shows whether the copy started
    // before the attach failed.
    bool criou = false;
    semAnterior.setProgresso([&](const QString& op, long long) { criou |= op == "CRIAR"; });
    semAnterior.Abrir();
    // Typed before the copy is asked for, to prove that a failed copy neither saves nor drops what
    // was pending.
    semAnterior.alterarSequencia(0, 5);
    EXPECT_THROW(semAnterior.Atualizar(), db::DbError);
    EXPECT_FALSE(criou);
    EXPECT_EQ(semAnterior.pendentes(), 1u); // the typed number is still there
}

TEST_F(LiqRP, PendingNumbersAreSavedTogetherOrNotAtAll) {
    // The suite refuses a number the way its triggers refuse a change.
    c->execute("CREATE EXCEPTION E_SEQ_RECUSADA 'Sequencia recusada'");
    // The trigger refuses the single value 999, so the save fails on one row while the other two
    // edits of the same batch are acceptable.
    c->execute("CREATE TRIGGER VIEWLIQ_RECUSA FOR VIEWLIQ BEFORE UPDATE AS BEGIN"
               " IF (NEW.LIQSEQ_ORDCRONOL = 999) THEN EXCEPTION E_SEQ_RECUSADA; END");
    dm.alterarSequencia(linha({1, 1}), 555);
    dm.alterarSequencia(linha({2, 1}), 999);
    // nullopt erases a number. It is a change like any other: it counts as pending and has to
    // reach the database as NULL.
    dm.alterarSequencia(linha({1, 3}), std::nullopt);
    EXPECT_THROW(dm.AplicarAlteracoes(), db::DbError);
    EXPECT_EQ(gravado({1, 1}), "-");
    EXPECT_EQ(gravado({1, 3}), "7");
    // The rollback undoes the database side only; all three edits stay pending so that the clerk
    // can correct one and save again.
    EXPECT_EQ(dm.pendentes(), 3u);

    // The edits survive a reopening and a filter.
    dm.Pesquisar({}, {}, QStringLiteral("101"), {}, {});
    EXPECT_EQ(dm.cdsLiq()[linha({1, 1})].LIQSEQ_ORDCRONOL, 555);
    EXPECT_FALSE(dm.cdsLiq()[linha({1, 3})].LIQSEQ_ORDCRONOL);
    dm.Pesquisar({}, {}, {}, {}, {});
    // Typing over a pending edit replaces it, so 12 takes the place of the refused 999 and the
    // next save passes the trigger.
    dm.alterarSequencia(linha({2, 1}), 12);
    dm.AplicarAlteracoes();
    EXPECT_EQ(gravado({1, 1}), "555");
    EXPECT_EQ(gravado({2, 1}), "12");
    EXPECT_EQ(gravado({1, 3}), "-");
    EXPECT_FALSE(dm.pendente());
}

// The deletion goes straight to the table, behind the back of the open listing. The first save
// throws DataSetError, not DbError, and leaves 1/1 unsaved as well. The change of the vanished row
// is then dropped, which brings the pending count from two to one and lets the second save store
// the 3.
TEST_F(LiqRP, ASettlementRemovedMeanwhileFailsTheSaveAndDropsOnlyItsOwnChange) {
    dm.alterarSequencia(linha({1, 1}), 3);
    dm.alterarSequencia(linha({2, 2}), 4);
    c->execute("DELETE FROM VIEWLIQ WHERE PKEMP = 2 AND NUMSUB = 2");
    EXPECT_THROW(dm.AplicarAlteracoes(), DataSetError);
    EXPECT_EQ(gravado({1, 1}), "-");
    EXPECT_EQ(dm.pendentes(), 1u);
    dm.AplicarAlteracoes();
    EXPECT_EQ(gravado({1, 1}), "3");
}
