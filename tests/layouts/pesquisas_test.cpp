// The pickers' searches: what the clerk types matches as written, wildcards included.

#include "modules/cadastros/pesquisas.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::cadastros;

// Fills a small database with suppliers and tenders, then runs both searches and compares the
// codes they return. The supplier names contain a percent sign, an underscore and an apostrophe,
// so wrong escaping would show up as extra or missing rows.
TEST(Pesquisas, OTextoDigitadoCasaComoEscritoComCuringasEAspas) {
    test::TestDatabase database;
    auto c = database.connection();
    for (const char* sql : {
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'GRAFICA 50% LTDA', '1')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'JORNAL_SUL', '2')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (3, 'JORNAL NORTE', '3')",
             "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (4, 'D''AVILA ME', '4')",
             "INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT) VALUES (7, '15/2023', 'PREGAO')",
             "INSERT INTO CADLIC (NUMLIC, PROCLIC, LICIT) VALUES (8, '16/2024', 'CONVITE')",
         })
        c->execute(sql);
    // Keeps the order of the results, so the comparisons below check sorting too.
    auto codigos = [](const std::vector<Escolha>& r) {
        std::vector<int> v;
        for (const auto& e : r)
            v.push_back(e.codigo);
        return v;
    };
    // An empty filter lists everyone by name. An unescaped "%" would return all four rows instead
    // of supplier 1 alone; lower-case "jornal" still finds both upper-case names.
    const std::pair<const char*, std::vector<int>> casos[] = {
        {"", {4, 1, 3, 2}}, {"%", {1}}, {"_", {2}}, {"jornal", {3, 2}}, {"d'av", {4}}, {"\\", {}},
    };
    for (const auto& [filtro, esperado] : casos)
        EXPECT_EQ(codigos(pesquisarFornecedores(*c, QString::fromUtf8(filtro))), esperado)
            << filtro;
    // Tenders are found by their type here and by process number below.
    EXPECT_EQ(codigos(pesquisarLicitacoes(*c, QStringLiteral("convite"))), std::vector<int>{8});
    const auto l = pesquisarLicitacoes(*c, QStringLiteral("15/"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].texto, QStringLiteral("15/2023"));
}
