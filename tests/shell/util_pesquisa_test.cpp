/*
 * Checks the search filter that turns typed text into an SQL condition and its parameter values.
 * The text is split at ";": the first piece must start the column and the others may appear
 * anywhere in it, all in upper case. The first tests compare the condition and patterns as text,
 * and the last one runs them against a real table.
 */
#include "shell/util_pesquisa.h"

#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kavro::util::Filtro_Pesquisa;
using kavro::util::FiltroPesquisa;

namespace {

// std::get throws if a value is not a string, so a parameter of another type fails the test.
std::vector<std::string> padroes(const FiltroPesquisa& f) {
    std::vector<std::string> r;
    for (const auto& v : f.valores)
        r.push_back(std::get<std::string>(v));
    return r;
}

TEST(UtilPesquisa, PrimeiroPedacoComecaOsDemaisContem) {
    // Each CAST is as long as its pattern, wildcards included: "JOSE%" has 5 characters and
    // "%SILVA%" has 7. The order of valores must follow the order of the "?" marks.
    const FiltroPesquisa f = Filtro_Pesquisa("NOME", QStringLiteral("jose;silva"));
    EXPECT_EQ(f.condicao, " (Upper(NOME) like CAST(? AS VARCHAR(5))) AND "
                          " (Upper(NOME) like CAST(? AS VARCHAR(7)))");
    EXPECT_EQ(padroes(f), (std::vector<std::string>{"JOSE%", "%SILVA%"}));
}

TEST(UtilPesquisa, TextoVazioAceitaTudo) {
    const FiltroPesquisa f = Filtro_Pesquisa("NOME", QString());
    EXPECT_EQ(f.condicao, " (Upper(NOME) like CAST(? AS VARCHAR(1)))");
    EXPECT_EQ(padroes(f), std::vector<std::string>{"%"});
}

TEST(UtilPesquisa, SoOUltimoPedacoGuardaSeusBrancos) {
    const FiltroPesquisa f = Filtro_Pesquisa("NOME", QStringLiteral(" jose ; maria ; silva "));
    EXPECT_EQ(padroes(f), (std::vector<std::string>{"JOSE%", "%MARIA%", "% SILVA %"}));
    // A trailing ";" leaves an empty last piece, whose pattern "%%" adds no restriction.
    EXPECT_EQ(padroes(Filtro_Pesquisa("NOME", QStringLiteral("jose;"))),
              (std::vector<std::string>{"JOSE%", "%%"}));
}

TEST(UtilPesquisa, AcentosEmWindows1252) {
    const FiltroPesquisa f = Filtro_Pesquisa("NOME", QStringLiteral("joão"));
    EXPECT_EQ(padroes(f), std::vector<std::string>{"JO\xC3O%"});
}

// What the user types reaches the database as values: quotes find quotes, and a pattern
// longer than the column is no error.
TEST(UtilPesquisa, FiltraNoBanco) {
    kavro::test::TestDatabase banco;
    auto c = banco.connection();
    c->execute("CREATE TABLE PESSOA (NOME VARCHAR(12))");
    for (const char* nome : {"Jose Silva", "Jose Souza", "Maria Silva", "D'Avila"})
        c->execute("INSERT INTO PESSOA VALUES (?)", {std::string(nome)});

    const auto nomes = [&](const QString& texto) {
        const FiltroPesquisa f = Filtro_Pesquisa("NOME", texto);
        auto r =
            c->query("SELECT NOME FROM PESSOA WHERE" + f.condicao + " ORDER BY NOME", f.valores);
        std::vector<std::string> achados;
        while (r.next())
            achados.push_back(r.text(0));
        return achados;
    };
    EXPECT_EQ(nomes(QStringLiteral("jose;silva")), std::vector<std::string>{"Jose Silva"});
    // The empty first piece becomes "%", so a leading ";" searches for the word anywhere in the
    // name.
    EXPECT_EQ(nomes(QStringLiteral(";silva")),
              (std::vector<std::string>{"Jose Silva", "Maria Silva"}));
    EXPECT_EQ(nomes(QStringLiteral("d'a")), std::vector<std::string>{"D'Avila"});
    EXPECT_EQ(nomes(QString()).size(), 4u);
    // The pattern has 23 characters and the column holds 12. The CAST to the pattern's own length
    // is what lets the query run and simply find nothing.
    EXPECT_TRUE(nomes(QStringLiteral("jose silva de oliveira")).empty());
}

} // namespace
