// The program's layout declarations against the catalogue and the stand-in schema.

#include "engine/catalogo.h"
#include "engine/conferencia.h"
#include "engine/layout.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;

TEST(Layouts, CatalogueAndRegistryAgreeBothWays) {
    const RegistroLayouts& registro = layoutsDoPrograma(); // throws on any refused declaration
    for (const Layout* l : registro.todos()) {
        const auto* a = catalogo::encontrar(l->nome);
        ASSERT_NE(a, nullptr) << l->nome;
        EXPECT_EQ(a->nome, l->nome);
    }
    std::size_t comGerador = 0;
    for (const auto& a : catalogo::arquivos())
        if (registro.encontrar(a.nome)) ++comGerador;
    EXPECT_EQ(comGerador, registro.todos().size());
    EXPECT_NE(registro.encontrar("LeiAto"), nullptr);
}

// Every query prepares and every column a field or a mark reads is among its outputs, for
// every remittance kind (queries may change with it).
TEST(Layouts, EveryDeclarationFitsTheStandInSchema) {
    test::TestDatabase database;
    auto tx = database.connection()->begin(db::TxMode::SnapshotReadOnly);
    for (auto tipo : {catalogo::TipoRemessa::Mensal, catalogo::TipoRemessa::Abertura,
                      catalogo::TipoRemessa::Encerramento, catalogo::TipoRemessa::Reenvio}) {
        const ContextoRemessa contexto{"0001234", 1, 1, tipo, 1, 2024};
        for (const Layout* l : layoutsDoPrograma().todos())
            for (const auto& p : conferirLayout(*l, tx, contexto))
                ADD_FAILURE() << p;
    }
}

Layout planejado(std::string_view nome) {
    return Layout{.nome = nome,
                  .consulta = "SELECT ORGAO, NOME FROM TABORGAO WHERE PODER = :ENTIDADE",
                  .campos = {N("cdOrgao", 2, "ORGAO"), S("nmOrgao", 80, "NOME")}};
}

TEST(Layouts, TheRegistryRefusesUnknownNamesDuplicatesAndEmptyDeclarations) {
    RegistroLayouts r;
    EXPECT_THROW(r.registrar(planejado("Orgão")), LayoutInvalido); // not the court's spelling
    r.registrar(planejado("Orgao"));
    EXPECT_THROW(r.registrar(planejado("Orgao")), LayoutInvalido);
    EXPECT_THROW(r.registrar(Layout{.nome = "Unidade"}), LayoutInvalido);
    EXPECT_THROW(r.registrar(Layout{.nome = "InexistenciaDocumentoPessoa",
                                    .sempreVazio = true,
                                    .campos = {S("x", 1, fixo("x"))}}),
                 LayoutInvalido);
    ASSERT_EQ(r.todos().size(), 1u);
}

TEST(Layouts, TheSchemaCheckNamesAPlantedWrongColumnQueryOrMark) {
    test::TestDatabase database;
    auto tx = database.connection()->begin(db::TxMode::SnapshotReadOnly);
    const ContextoRemessa contexto{"0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1, 2024};
    EXPECT_TRUE(conferirLayout(planejado("Orgao"), tx, contexto).empty());

    Layout colunaErrada = planejado("Orgao");
    colunaErrada.campos = {N("cdOrgao", 2, "ORGAO"), S("nmOrgao", 80, "NOMES")};
    Layout consultaErrada = planejado("Orgao");
    consultaErrada.consulta = "SELECT ORGAO, NOME FROM TABORGAOS";
    Layout parametroErrado = planejado("Orgao");
    parametroErrado.consulta = "SELECT ORGAO, NOME FROM TABORGAO WHERE PODER = :ENTIDADES";
    Layout marcaErrada = planejado("Orgao");
    marcaErrada.marca = {
        .tabela = "TABORGAO", .chaves = {{"ORGAO", "CODIGO"}}, .atribuicao = "NOME = NOME"};
    for (const Layout* l : {&colunaErrada, &consultaErrada, &parametroErrado, &marcaErrada})
        EXPECT_EQ(conferirLayout(*l, tx, contexto).size(), 1u);
    EXPECT_NE(conferirLayout(colunaErrada, tx, contexto)[0].find("NOMES"), std::string::npos);
}

// No query of the catalogue reads a large table again, or rebuilds a combined index bitmap,
// for every row of the outer side of a join, unless its declaration says why that is fine.
TEST(Layouts, NoQueryLoopsOverALargeTableOrACombinedIndex) {
    test::TestDatabase database;
    auto tx = database.connection()->begin(db::TxMode::SnapshotReadOnly);
    for (auto tipo : {catalogo::TipoRemessa::Mensal, catalogo::TipoRemessa::Abertura,
                      catalogo::TipoRemessa::Encerramento, catalogo::TipoRemessa::Reenvio}) {
        const ContextoRemessa contexto{"0001234", 1, 1, tipo, 1, 2024};
        for (const Layout* l : layoutsDoPrograma().todos())
            for (const auto& p : conferirPlanos(*l, tx, contexto))
                ADD_FAILURE() << p;
    }
}
