/*
 * Runs the database layer against real Firebird databases and checks what callers rely on: values
 * come back intact, errors carry the server's codes, and failed calls leave nothing open.
 * Connected tests take one connection from the fixture, create their own tables, then work either
 * through the connection, whose query refuses writes, or through an explicit Transaction that must
 * be committed to keep its work. The plain Connection tests cover attaching, creation settings and
 * the installed client, so they build their own parameters.
 */
#include "shell/db/cliente.h"
#include "shell/db/connection.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace kavro::db;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// googletest builds a new fixture for each test, so tables made by one test are not there for the
// next. The member order matters: the connection is obtained from the database object, so it must
// be declared after it, and it is released first.
struct Connected : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<Connection> c = database.connection();
};

} // namespace

TEST_F(Connected, BoundParametersRoundTripEveryType) {
    c->execute("CREATE TABLE T (I INTEGER, B BIGINT, N NUMERIC(18,4), S VARCHAR(40), "
               "F CHAR(5), D DATE, TS TIMESTAMP, X BLOB SUB_TYPE TEXT)");
    const std::string accents = "a\xE7\xE3o \x80"; // "ação €" in Windows-1252
    // Decimal takes units and scale, so {-123456789, 4} is -12345.6789. The 70000 bytes of the
    // blob exceed the 65535 that one Firebird segment can hold, so it has to be written and read
    // back in several pieces.
    c->execute("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {std::int64_t{42}, std::int64_t{9000000000}, Decimal{-123456789, 4}, accents,
                std::string("ab"), Date{2024, 2, 29}, Timestamp{{2024, 3, 5}, 13, 45, 7, 0},
                BlobBytes{std::string(70000, 'x')}});
    // The columns left out become NULL too, which gives a row without any value.
    c->execute("INSERT INTO T (I) VALUES (?)", {Null{}});

    // NULLS LAST fixes the order: the row with 42 first, the empty one second.
    auto r = c->query("SELECT I, B, N, S, F, D, TS, X FROM T ORDER BY I NULLS LAST");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.integer(0), 42);
    // A column is found by name whatever the case: "b" reaches B.
    EXPECT_EQ(r.integer("b"), 9000000000);
    EXPECT_EQ(r.decimal(2), (Decimal{-123456789, 4}));
    // Numbers turn into text with a decimal comma and no thousands separator.
    EXPECT_EQ(r.text(2), "-12345,6789");
    EXPECT_EQ(r.text(3), accents);
    EXPECT_EQ(r.text(4), "ab   "); // CHAR keeps its padding
    EXPECT_EQ(r.text(5), "29/02/2024");
    EXPECT_EQ(r.text(6), "05/03/2024 13:45:07");
    EXPECT_EQ(r.blob(7).size(), 70000u);
    ASSERT_TRUE(r.next());
    EXPECT_TRUE(r.isNull(0));
    // A NULL reads as empty text and as zero, so only isNull tells it from a stored "" or 0.
    EXPECT_EQ(r.text(2), "");
    EXPECT_EQ(r.integer(0), 0);
    EXPECT_FALSE(r.next());
    // Asking again after the end must stay false and not fail or restart.
    EXPECT_FALSE(r.next());
}

TEST_F(Connected, ParametersNeverBecomeSql) {
    c->execute("CREATE TABLE P (S VARCHAR(60))");
    // Pasted into the statement, the quote and parenthesis would end the literal early. Bound, the
    // text is stored and compared as it is, so the count below finds this one row of the two.
    const std::string hostile = "x'); DELETE FROM P; --";
    c->execute("INSERT INTO P VALUES (?)", {std::string("keep")});
    c->execute("INSERT INTO P VALUES (?)", {hostile});
    auto r = c->query("SELECT COUNT(*) FROM P WHERE S = ?", {hostile});
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.integer(0), 1);
}

TEST_F(Connected, ExplicitTransactionRollsBackAsAUnit) {
    c->execute("CREATE TABLE U (K INTEGER NOT NULL PRIMARY KEY)");
    {
        // The inner block ends the transaction before the count. The statement is declared after
        // its transaction, so it is destroyed first.
        Transaction tx = c->begin();
        auto insert = tx.prepare("INSERT INTO U VALUES (?)");
        for (int k = 1; k <= 3; ++k)
            insert.execute({std::int64_t{k}});
        // Keys 1, 2 and 3 went in, and the second 2 breaks the primary key. The failure undoes
        // only that insert; it is the rollback that removes the other three, hence the count of 0.
        EXPECT_THROW(insert.execute({std::int64_t{2}}), DbError);
        // no commit: the destructor rolls back
    }
    auto r = c->query("SELECT COUNT(*) FROM U");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.integer(0), 0);

    Transaction tx = c->begin();
    // RDB$DATABASE has exactly one row, so each SELECT yields one and execute reports two rows
    // inserted.
    EXPECT_EQ(
        tx.execute("INSERT INTO U SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE"),
        2u);
    tx.commit();
    // Finding two rows from outside the transaction proves the commit. Firebird checks a unique
    // key row by row, so adding 10 (1, 2 to 11, 12) avoids a clash that adding 1 could cause when
    // 1 becomes 2 beside the existing 2.
    EXPECT_EQ(c->execute("UPDATE U SET K = K + 10"), 2u);
}

TEST_F(Connected, ErrorsCarryServerMessageSqlCodeAndGds) {
    try {
        c->query("SELECT NADA FROM TABELA_QUE_NAO_EXISTE");
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -204);
        // gdsCode gives the leading, general code of the error, while hasGds also finds the more
        // specific one that follows it.
        EXPECT_EQ(e.gdsCode(), 335544569); // isc_dsql_error
        EXPECT_TRUE(e.hasGds(335544580));  // isc_dsql_relation_err
        EXPECT_NE(std::string(e.what()).find("TABELA_QUE_NAO_EXISTE"), std::string::npos);
    }
    c->execute("CREATE TABLE K (A INTEGER NOT NULL, CONSTRAINT PK_K PRIMARY KEY (A))");
    c->execute("INSERT INTO K VALUES (1)");
    try {
        c->execute("INSERT INTO K VALUES (1)");
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -803);
        // The message must name the violated constraint, which the codes alone do not tell.
        EXPECT_NE(std::string(e.what()).find("PK_K"), std::string::npos);
    }
}

TEST_F(Connected, ProceduresAndReturningGiveOneRow) {
    // SET TERM makes ^ the terminator, so the semicolons in the procedure body do not split it.
    // After the switch back, the script reader must also ignore the semicolon in 'a;b' and the one
    // in the comment.
    runScript(*c, "CREATE TABLE G (ID INTEGER, S VARCHAR(10));\n"
                  "SET TERM ^ ;\n"
                  "CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS BEGIN Y = X * 2; "
                  "END^\n"
                  "SET TERM ; ^\n"
                  "INSERT INTO G VALUES (1, 'a;b'); -- a ';' inside a literal\n"
                  "COMMIT;\n");
    auto r = c->query("EXECUTE PROCEDURE DOBRO(?)", {std::int64_t{21}});
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.integer("Y"), 42);
    EXPECT_FALSE(r.next());
    auto s = c->query("SELECT S FROM G");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.text(0), "a;b");
}

TEST_F(Connected, APreparedStatementTellsItsPlanOneLinePerQueryBlock) {
    runScript(*c, "CREATE TABLE PA (ID INTEGER NOT NULL PRIMARY KEY, D DATE);\n"
                  "CREATE TABLE PB (ID INTEGER, PA INTEGER);\n"
                  "CREATE INDEX IDX_PA_D ON PA (D);\n");
    // Reading a plan only needs the statement prepared, so the parameters stay unbound and a
    // read-only transaction is enough.
    auto tx = c->begin(TxMode::SnapshotReadOnly);
    const std::string plano =
        tx.prepare("SELECT B.ID, (SELECT COUNT(*) FROM PA X WHERE X.D = ?) FROM PB B "
                   "JOIN PA A ON A.ID = B.PA WHERE A.D BETWEEN ? AND ?")
            .plan();
    // The subquery's block comes first, as the server lists them; no blank line around.
    EXPECT_EQ(plano.find("PLAN "), 0u) << plano;
    EXPECT_NE(plano.find("X INDEX (IDX_PA_D)"), std::string::npos) << plano;
    EXPECT_NE(plano.find("\nPLAN JOIN ("), std::string::npos) << plano;
    // PB has no index, so it can only be scanned in full, while X is reached by the index on D.
    EXPECT_NE(plano.find("B NATURAL"), std::string::npos) << plano;
    EXPECT_NE(plano.back(), '\n');
    // With true, plan gives the detailed tree, which names table and alias, in place of the PLAN
    // lines.
    const std::string arvore =
        tx.prepare("SELECT B.ID FROM PB B JOIN PA A ON A.ID = B.PA").plan(true);
    EXPECT_NE(arvore.find("Table \"PB\" as \"B\" Full Scan"), std::string::npos) << arvore;
    // A block without a query has no plan, which must give empty text and not an error.
    EXPECT_EQ(tx.prepare("EXECUTE BLOCK AS BEGIN END").plan(), "");
}

TEST_F(Connected, AutomaticQueriesCannotWrite) {
    runScript(*c, "CREATE TABLE W (ID INTEGER);\n"
                  "SET TERM ^ ;\n"
                  "CREATE PROCEDURE GRAVA (X INTEGER) RETURNS (Y INTEGER) AS BEGIN "
                  "INSERT INTO W VALUES (:X); Y = X; END^\n"
                  "SET TERM ; ^\n");
    c->execute("INSERT INTO W VALUES (1)");
    // Each of these gives rows back or is a procedure call, or is a plain DELETE, so the form of
    // the statement must not decide whether query lets it write.
    const char* writes[] = {
        "UPDATE W SET ID = ID + 1 RETURNING ID",
        "INSERT INTO W VALUES (?) RETURNING ID",
        "EXECUTE PROCEDURE GRAVA(?)",
        "DELETE FROM W WHERE ID < ?",
    };
    for (const char* sql : writes) {
        SCOPED_TRACE(sql);
        // The number of values must match the number of markers, so the UPDATE, which has no
        // marker, gets an empty list.
        const Params p =
            std::string(sql).find('?') == std::string::npos ? Params{} : Params{std::int64_t{7}};
        // The fetch is inside the block too, so the refusal may come from query or from next.
        EXPECT_THROW(
            {
                auto r = c->query(sql, p);
                r.next();
            },
            DbError);
    }
    // One row with ID 1 rules out each write: the UPDATE would make the maximum 2, the INSERT or
    // GRAVA would make the count 2, and the DELETE with 7 would make it 0.
    auto r = c->query("SELECT COUNT(*), MAX(ID) FROM W");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.integer(0), 1);
    EXPECT_EQ(r.integer(1), 1);
    // The same writes go through execute or an explicit transaction.
    EXPECT_EQ(c->execute("UPDATE W SET ID = ID + 1"), 1u);
    Transaction tx = c->begin();
    auto g = tx.query("EXECUTE PROCEDURE GRAVA(?)", {std::int64_t{5}});
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.integer("Y"), 5);
}

// Statements and transactions the attachment still holds, as the server counts them.
static std::int64_t heldByThisAttachment(Connection& c, const char* table) {
    // A table name cannot be a parameter, so it is joined to the text; callers pass constants.
    // This query counts its own statement and transaction as well, equally before and after, so
    // the comparison still holds.
    auto r = c.query(std::string("SELECT COUNT(*) FROM ") + table +
                     " WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    r.next();
    return r.integer(0);
}

TEST_F(Connected, FailingCallsLeaveNoStatementNorTransactionBehind) {
    c->execute("CREATE TABLE L (K INTEGER NOT NULL PRIMARY KEY, X BLOB SUB_TYPE TEXT)");
    c->execute("INSERT INTO L VALUES (1, NULL)");
    const auto statements = heldByThisAttachment(*c, "MON$STATEMENTS");
    const auto transactions = heldByThisAttachment(*c, "MON$TRANSACTIONS");
    // Repeating the failures makes even one leaked handle per round show as a difference of 25.
    for (int round = 0; round < 25; ++round) {
        EXPECT_THROW(c->query("SELECT NADA FROM NAO_EXISTE"), DbError);
        EXPECT_THROW(c->execute("INSERT INTO L (K) VALUES (?)", {}), DbError); // too few values
        EXPECT_THROW(c->execute("INSERT INTO L VALUES (?, ?)",
                                {std::int64_t{1}, BlobBytes{std::string(40000, 'b')}}),
                     DbError); // the blob is written before the key is refused
        EXPECT_THROW(c->query("UPDATE L SET K = K RETURNING K"), DbError);
        // K is 1 in the only row, so the divisor is 0 and the error comes up once rows are
        // computed, with the result already open.
        EXPECT_THROW(
            {
                auto r = c->query("SELECT 1 / (K - 1) FROM L");
                while (r.next()) {
                }
            },
            DbError); // fails while fetching
        // Left uncommitted, so the end of the round must release both the statement and the
        // transaction after the failed insert.
        Transaction tx = c->begin();
        auto insert = tx.prepare("INSERT INTO L VALUES (?, ?)");
        EXPECT_THROW(insert.execute({std::int64_t{1}, std::string("x")}), DbError);
    }
    EXPECT_EQ(heldByThisAttachment(*c, "MON$STATEMENTS"), statements);
    EXPECT_EQ(heldByThisAttachment(*c, "MON$TRANSACTIONS"), transactions);
}

TEST(Connection, MissingFileAndWrongServerFailCleanly) {
    TempDir dir;
    ConnectParams p;
    p.location = dir.file("NAO_EXISTE.FDB");
    p.user = "SYSDBA";
    EXPECT_THROW(Connection::attach(p), DbError);
    // A failed attach must not leave a new file at the mistyped path.
    EXPECT_FALSE(std::filesystem::exists(p.location));
    p.location = "127.0.0.1/1:" + dir.file("X.FDB"); // nothing listens on port 1
    try {
        Connection::attach(p);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_NE(e.gdsCode(), 0);
    }
}

TEST(Connection, TheEmbeddedEngineIsInstalledWhereTheClientLooksForIt) {
    EXPECT_EQ(kavro::db::bibliotecaAusente(true), std::nullopt);
    EXPECT_EQ(kavro::db::bibliotecaAusente(false), std::nullopt);
}

// A municipality's database keeps forced writes; only the stand-in databases we rebuild at will
// (demo, tests) are created without them, and copies of those keep the setting.
TEST(Connection, ForcedWritesUnlessTheCreatorSaysTheDatabaseIsRebuiltAtWill) {
    TempDir dir;
    const auto forcedWrites = [](Connection& c) {
        // The server's own record of the setting: 1 with forced writes, 0 without.
        auto r = c.query("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
        r.next();
        return r.integer(0);
    };
    const struct {
        const char* file;
        std::optional<WriteMode> mode;
        std::int64_t expected;
    } cases[] = {{"PADRAO.FDB", std::nullopt, 1},
                 {"FORCADA.FDB", WriteMode::Forced, 1},
                 {"ASSINCRONA.FDB", WriteMode::Async, 0}};
    for (const auto& k : cases) {
        ConnectParams p;
        p.location = dir.file(k.file);
        p.user = "SYSDBA";
        // Without a mode the short form of create is called, so the first case tests the default
        // itself.
        auto c = k.mode ? Connection::create(p, 8192, *k.mode) : Connection::create(p);
        EXPECT_EQ(forcedWrites(*c), k.expected) << k.file;
    }
    TestDatabase copy; // a copy of the stand-in template
    EXPECT_EQ(forcedWrites(*copy.connection()), 0);
}
