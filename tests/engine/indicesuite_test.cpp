// The indexes a month needs, found in a suite database by table and leading columns.

#include "engine/indicesuite.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;

TEST(IndicesSuite, TheStandInSchemaHasEveryOneAndAMissingOrInactiveOneIsNamed) {
    test::TestDatabase database;
    auto c = database.connection();
    {
        auto tx = c->begin(db::TxMode::SnapshotReadOnly);
        EXPECT_TRUE(indicesAusentes(tx).empty());
    }
    // A municipality's own name for the same columns is as good; a key that only starts
    // with the column is not the month's range.
    c->execute("DROP INDEX IDX_VIEWLIQ_DATAE");
    c->execute("CREATE INDEX MEU_INDICE_DATA ON VIEWLIQ (DATAE, NUMSUB)");
    c->execute("DROP INDEX IDX_CONDIA_TCE_DATAE");
    c->execute("CREATE INDEX X_CONDIA ON CONDIA_TCE (UG, DATAE)");
    c->execute("ALTER INDEX IDX_RECEIT_DTLAN INACTIVE");
    auto tx = c->begin(db::TxMode::SnapshotReadOnly);
    const auto ausentes = indicesAusentes(tx);
    ASSERT_EQ(ausentes.size(), 2u);
    EXPECT_EQ(ausentes[0].tabela, "RECEIT");
    EXPECT_EQ(ausentes[1].tabela, "CONDIA_TCE");
}
