// The plan analysis over plans the server writes: what loops over a large table or rebuilds a
// combined index for every outer row is named; what reads it once is not.

#include "engine/plano.h"

#include <gtest/gtest.h>

using namespace kavro::engine;

namespace {

struct CasoPlano {
    const char* plano;
    std::vector<const char*> achados; // a piece of each finding, in order
};

} // namespace

TEST(Plano, NamesLoopsOverLargeTablesAndCombinedIndexesOnTheInnerSide) {
    const std::map<std::string, std::string> tabelas = {
        {"D", "DESPES"},  {"E", "TABEMPRESA"}, {"P", "DESDIS"},
        {"L", "VIEWLIQ"}, {"U", "TABUNIDADE"}, {"J", "PR_DIARIOCONTABILIDADE"},
        {"V X", "DESPES"}};
    const CasoPlano casos[] = {
        // the settlements' plan of a large month: the date range bitmap under the loop
        {"PLAN JOIN (SORT (JOIN (D NATURAL, E INDEX (PK_TABEMPRESA), P INDEX (IDX_DESPES_FICHA), "
         "L INDEX (PK_VIEWLIQ, IDX_VIEWLIQ_DATAE))), U NATURAL)",
         {"L (VIEWLIQ) combina os índices PK_VIEWLIQ, IDX_VIEWLIQ_DATAE"}},
        // the same written "L.DATAE + 0": the outer scan of the commitments is read once
        {"PLAN JOIN (SORT (JOIN (D NATURAL, E INDEX (PK_TABEMPRESA), P INDEX (IDX_DESPES_FICHA), "
         "L INDEX (PK_VIEWLIQ))), U NATURAL)",
         {}},
        // the range drives the loop from the outside: read once
        {"PLAN JOIN (L INDEX (IDX_VIEWLIQ_DATAE, IDX_VIEWLIQ_X), D INDEX (PK_DESPES))", {}},
        // an IN list repeats one index: no combination
        {"PLAN JOIN (E NATURAL, D INDEX (PK_DESPES, PK_DESPES, PK_DESPES))", {}},
        {"PLAN JOIN (E NATURAL, D NATURAL)", {"D (DESPES) é lida inteira"}},
        // a view's stream, and a stream named after its table with no map entry
        {"PLAN JOIN (E NATURAL, V X NATURAL, PR_PAGAMENTOS NATURAL)",
         {"V X (DESPES)", "PR_PAGAMENTOS (PR_PAGAMENTOS)"}},
        // small tables scanned inside the loop cost little
        {"PLAN JOIN (J INDEX (IDX_PR_DIARIOCONTAB_MES), U NATURAL, E NATURAL)", {}},
        // a hash join reads each side once; under a loop it is read again
        {"PLAN HASH (D NATURAL, J NATURAL)", {}},
        {"PLAN JOIN (E NATURAL, HASH (D NATURAL, U NATURAL))", {"D (DESPES)"}},
        {"PLAN JOIN (E NATURAL, J ORDER IDX_A INDEX (IDX_B, IDX_C))",
         {"J (PR_DIARIOCONTABILIDADE) combina os índices IDX_B, IDX_C"}},
        // one finding per query block line; a single-stream block
        {"PLAN (J NATURAL)\nPLAN JOIN (U NATURAL, L INDEX (A, B))\nPLAN SORT (D NATURAL)",
         {"L (VIEWLIQ) combina"}},
        {"PLAN MERGE (SORT (D NATURAL), SORT (J NATURAL))", {}},
        {"", {}},
        {"PLAN JOIN (D NATURAL", {"não sabe ler"}},
        {"PLAN JOIN (D INDEX ())", {"não sabe ler"}},
    };
    for (const CasoPlano& c : casos) {
        const auto achados = plano::problemas(c.plano, tabelas);
        ASSERT_EQ(achados.size(), c.achados.size()) << c.plano;
        for (std::size_t i = 0; i < achados.size(); ++i)
            EXPECT_NE(achados[i].find(c.achados[i]), std::string::npos)
                << c.plano << "\n  " << achados[i];
    }
}

// The updater's statements: a subquery's plan (each line before the statement's own) runs for
// every row, as a correlated one does.
TEST(Plano, SubqueriesRunForEveryRowWhenAsked) {
    const std::map<std::string, std::string> tabelas = {
        {"X", "PR_MOVIMENTODIARIOBANCO"}, {"Y", "TABEMPRESA"}, {"O", "ORDCAI"}};
    const std::string plano = "PLAN (X INDEX (IDX_PR_MOVBANCO_PARCELA, IDX_PR_MOVBANCO_MES))\n"
                              "PLAN (Y NATURAL)\nPLAN (O NATURAL)\nPLAN (X NATURAL)";
    EXPECT_TRUE(plano::problemas(plano, tabelas).empty());
    const auto achados = plano::problemas(plano, tabelas, true);
    ASSERT_EQ(achados.size(), 2u);
    EXPECT_NE(achados[0].find("X (PR_MOVIMENTODIARIOBANCO) combina os índices "
                              "IDX_PR_MOVBANCO_PARCELA, IDX_PR_MOVBANCO_MES a cada linha da "
                              "consulta"),
              std::string::npos)
        << achados[0];
    // the small table costs little; the statement's own line (the last) reads its table once
    EXPECT_NE(achados[1].find("O (ORDCAI) é lida inteira a cada linha da consulta"),
              std::string::npos)
        << achados[1];
}

TEST(Plano, ReadsEachStreamsTableFromTheDetailedPlan) {
    const char* detalhado = R"(Select Expression
    -> Nested Loop Join (inner)
        -> Table "PB" as "V B" Full Scan
        -> Table "PR_PAGAMENTOS" Full Scan
        -> Filter
            -> Table "DESPES" as "D" Access By ID
                -> Bitmap
                    -> Index "PK_DESPES" Unique Scan)";
    const std::map<std::string, std::string> esperado = {
        {"V B", "PB"}, {"PR_PAGAMENTOS", "PR_PAGAMENTOS"}, {"D", "DESPES"}};
    EXPECT_EQ(plano::tabelasDosFluxos(detalhado), esperado);
    EXPECT_TRUE(plano::tabelaGrande("PR_DIARIOCONTABILIDADE"));
    EXPECT_FALSE(plano::tabelaGrande("TABUNIDADE"));
}
