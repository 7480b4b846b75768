/*
 * Exercises the client parameters and the entity list against a test database. Google Test builds
 * a new fixture for each test, which seeds CADCLI with contexts 0 and 5 and can set the structure
 * version. A test then builds its object on the fixture's connection and compares fields or return
 * values. Table changes go through that same connection, so a stale value can only come from the
 * object's own cache.
 */
#include "shell/cadcli.h"
#include "shell/entidades.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using kavro::test::TestDatabase;

namespace {

struct ClientParameters : ::testing::Test {
    // Must stay declared before c: members are initialised in declaration order, and c is obtained
    // from it.
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, EST, CGC, PCASP) VALUES "
                   "(0, 'MUNIC\xCDPIO ZERO', '2024', 'PR', '76.000.000/0001-00', 'S')");
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER, EST) VALUES (5, 'CLIENTE CINCO', "
                   "'2023', 'PR')");
    }
    void version(int n) {
        c->execute("DELETE FROM VERSAO");
        c->execute("INSERT INTO VERSAO (NROSCRIPT) VALUES (?)", {std::int64_t{n}});
    }
};

} // namespace

TEST_F(ClientParameters, ContextRestrictionFollowsTheStructureVersion) {
    struct Case {
        int version;
        int context;
        const char* alias;
        const char* keyword;
        std::string expected;
    } cases[] = {
        {15343, 5, "CC", "WHERE", ""},          {15344, 5, "CC", "WHERE", "  WHERE CC.DB = 5 "},
        {15344, 5, "", "AND", "  AND DB = 5 "}, {15344, 5, " A ", "", " A.DB = 5 "},
        {15344, -1, "CC", "WHERE", ""},
    };
    // 15343 and 15344 lie on either side of the version from which the filter applies. Context -1
    // gives no filter even at 15344. An empty alias drops the dot as well, and " A " is trimmed.
    for (const auto& k : cases) {
        version(k.version);
        TCadCli cli(c, k.context);
        EXPECT_EQ(cli.FiltraDB(k.alias, k.keyword), k.expected) << k.version << " " << k.context;
    }
}

TEST_F(ClientParameters, LoadsTheRowOfTheContextAndCachesIt) {
    version(16000);
    TCadCli cli(c, 0);
    EXPECT_EQ(cli.FCLNT1, "MUNIC\xCDPIO ZERO");
    EXPECT_EQ(cli.FExercicio, "2024");
    EXPECT_TRUE(cli.FPCASP);

    c->execute("UPDATE CADCLI SET CLNT1 = 'MUDOU' WHERE DB = 0");
    cli.refreshConnection(0); // same context: the cache holds
    EXPECT_EQ(cli.FCLNT1, "MUNIC\xCDPIO ZERO");
    cli.refreshConnection(5);
    EXPECT_EQ(cli.FCLNT1, "CLIENTE CINCO");
    EXPECT_EQ(cli.FExercicio, "2023");
    cli.refreshConnection(0);
    EXPECT_EQ(cli.FCLNT1, "MUDOU");
}

TEST_F(ClientParameters, MissingColumnsAreAddedOnFirstStart) {
    c->execute("ALTER TABLE CADCLI DROP CIDADE_IBGE");
    c->execute("ALTER TABLE TABEMPRESA DROP TIPO");
    // Construction alone must restore both columns, even with context -1. CADCLI still has its
    // seeded rows, so next() succeeds, while TABEMPRESA is empty.
    TCadCli cli(c, -1);
    auto r = c->query("SELECT CIDADE_IBGE FROM CADCLI");
    EXPECT_TRUE(r.next());
    auto t = c->query("SELECT TIPO FROM TABEMPRESA");
    EXPECT_FALSE(t.next());
}

TEST_F(ClientParameters, EntityLookupsByNumber) {
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, TRAVADIARIO) VALUES "
               "(1, 'PREFEITURA', '0001234', 1, '2024-02-29')");
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
               "(2, 'C\xC2MARA', NULL, 2)");
    Entidades e;
    e.carregar(*c);
    ASSERT_EQ(e.todas().size(), 2u);
    EXPECT_EQ(e.codAudesp(1), "0001234");
    // A NULL code and an unknown entity both read as empty text.
    EXPECT_EQ(e.codAudesp(2), "");
    EXPECT_EQ(e.codAudesp(9), "");
    EXPECT_EQ(e.tipo(2), 2);
    EXPECT_EQ(e.porNumero(1)->numero(), "001");
    EXPECT_EQ(e.porNumero(1)->travadiario, (db::Date{2024, 2, 29}));
}
