// The tenders' send month: what the clerk may type, which tenders the two lists offer, and the
// mark written at once.

#include "modules/licitacoes/envio_licitacoes.h"
#include "shell/cp1252.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kavro;
using namespace kavro::licitacoes;

namespace {

// Three functions are held to fixed expectations: mesEnvio turns typed text into a two-digit
// month, lerLicitacoesEnvio lists tenders, with its flag narrowing the list, and gravarMesEnvio
// stores or clears a tender's month. The second test loads two golden scripts into its own
// database, so its expected numbers change with the rows of those scripts.
TEST(EnvioLicitacoes, MesDigitado) {
    // The optional keeps apart two outcomes that look alike: blank text gives an empty QString, a
    // valid answer, while nullopt is a refusal. "7" is padded to "07", and "0" is refused just as
    // "13" is.
    const std::pair<const char*, std::optional<QString>> casos[] = {
        {"7", QStringLiteral("07")},
        {"07", QStringLiteral("07")},
        {"12", QStringLiteral("12")},
        {"", QString()},
        {"  ", QString()},
        {"13", std::nullopt},
        {"0", std::nullopt},
        {"00", std::nullopt},
        {"1a", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& [digitado, esperado] : casos)
        EXPECT_EQ(mesEnvio(QString::fromLatin1(digitado)), esperado) << digitado;
}

TEST(EnvioLicitacoes, ListasEMarcaGravada) {
    test::TestDatabase database;
    auto c = database.connection();
    const auto golden = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden";
    db::runScript(*c, utf8ToCp1252(test::bytesOf(golden / "base.sql")));
    db::runScript(*c, utf8ToCp1252(test::bytesOf(golden / "comum" / "licitacoes.sql")));
    auto numeros = [](const std::vector<LicitacaoEnvio>& l) {
        std::vector<int> r;
        for (const auto& x : l)
            r.push_back(x.NUMLIC);
        return r;
    };
    // Open tenders only (status 0 to 3, as text), sorted by modality name, number and year.
    const auto todas = lerLicitacoesEnvio(*c, false);
    EXPECT_EQ(numeros(todas), (std::vector<int>{503, 508, 506, 505, 509, 501}));
    EXPECT_EQ(todas.back().MODALIDADE, QStringLiteral("PREGÃO PRESENCIAL"));
    EXPECT_EQ(todas.back().SITUACAO, QStringLiteral("Homologada"));
    EXPECT_EQ(numeros(lerLicitacoesEnvio(*c, true)), (std::vector<int>{505, 509}));

    gravarMesEnvio(*c, 501, QStringLiteral("07"));
    // An empty month clears the mark: the column is read back as NULL, not as an empty text.
    gravarMesEnvio(*c, 509, QString());
    auto q = c->query("SELECT NUMLIC, ENVIOTCE FROM CADLIC WHERE NUMLIC IN (501, 509) ORDER BY 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(1), "07");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(1));
}

} // namespace
