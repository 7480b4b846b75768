/*
 * Checks how account and revenue codes are cut into fixed fields, and how the reference tables of
 * a run are read. The splitting functions work on plain strings and need no database. The
 * reference test fills two databases, one of them for the PCASP events, and reaches both through a
 * Sessao and an Execucao; the tables are read on first use and then kept for that run, so rows
 * must be inserted before the first lookup.
 */
#include "engine/codigos.h"
#include "engine/referencias.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;

TEST(Codigos, AnAccountIsSplitIntoTheTwelveFieldsOfTheCourt) {
    const struct {
        const char* conta;
        // Five fields of one digit followed by seven of two, 19 digits in full. Dots are ignored,
        // and a code that ends early leaves the remaining fields empty rather than filled with
        // zeros.
        std::array<const char*, 12> partes;
    } casos[] = {
        {"1111101010203040506",
         {"1", "1", "1", "1", "1", "01", "01", "02", "03", "04", "05", "06"}},
        {"2.1.3.1.1.01.02.00.00.00.00.00",
         {"2", "1", "3", "1", "1", "01", "02", "00", "00", "00", "00", "00"}},
        {"82111", {"8", "2", "1", "1", "1", "", "", "", "", "", "", ""}},
        {"", {"", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : casos) {
        const auto p = partesConta(c.conta);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(p[i], c.partes[i]) << c.conta << " parte " << i;
    }
}

TEST(Codigos, ARevenueCodeIsSplitIntoItsElevenFields) {
    const struct {
        const char* codigo;
        // The widths are 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 2. "1718.01.2" gives 1, 7, 1, 8, 01, 2 and
        // then five empty fields.
        std::array<const char*, 11> partes;
    } casos[] = {
        {"1112.50.1.1.01.02.03.04", {"1", "1", "1", "2", "50", "1", "1", "01", "02", "03", "04"}},
        {"1718.01.2", {"1", "7", "1", "8", "01", "2", "", "", "", "", ""}},
    };
    for (const auto& c : casos) {
        const auto p = partesReceita(c.codigo);
        for (std::size_t i = 0; i < 11; ++i)
            EXPECT_EQ(p[i], c.partes[i]) << c.codigo << " parte " << i;
    }
    // The field lists built for a column must have as many entries as the splits above have parts.
    EXPECT_EQ(camposReceita("CODRE").size(), 11u);
    EXPECT_EQ(camposConta("BALCO").size(), 12u);
}

TEST(Referencias, AreLoadedOnceAndSharedByTheRun) {
    test::TestDatabase database;
    test::TestDatabase pcasp(SuiteDatabaseKind::Pcasp, "TCE_PCASP.FDB");
    auto c = database.connection();
    auto p = pcasp.connection();
    c->execute("INSERT INTO TABAUTORIZADOR (CODIGO, PODER, ORGAO, UNIDADE, CPF)"
               " VALUES (1, '1', '02', '001', '123.456.789-09')");
    c->execute("INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, TIPO) VALUES"
               " ('1112.50.1.1.01.00.00.00', '1112.50.0.0.00.00.00.00', 'A')");
    p->execute("INSERT INTO EVENTO (UF, ANO, EVENTO, EVENTO_TCE, CODIGOAUDESP) VALUES"
               " ('PR', 2014, '101', '5001', '0101999')");
    // This event has another state and the next one another year; neither may appear among the
    // loaded events.
    p->execute("INSERT INTO EVENTO (UF, ANO, EVENTO, EVENTO_TCE, CODIGOAUDESP) VALUES"
               " ('SP', 2014, '102', '5002', '0102999')");
    p->execute("INSERT INTO EVENTO (UF, ANO, EVENTO, EVENTO_TCE, CODIGOAUDESP) VALUES"
               " ('PR', 2012, '103', '5003', '0103999')");
    Sessao s;
    s.conexao = c;
    // The second connection is supplied through a function, and the lambda refers to p, so p has
    // to stay alive while the run is used.
    s.conexaoPcasp = [&]() -> db::Connection& { return *p; };
    const ContextoRemessa contexto{"0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1, 2024};
    LogErros log;
    SilentProgress progresso;
    std::atomic<int> parar{0};
    Execucao e(s, contexto, log, progresso, parar);

    // The stored document number has punctuation, and the lookup returns its digits alone. An
    // unknown unit gives no value instead of an empty string.
    EXPECT_EQ(autorizador(e, "1", "02", "001"), std::optional<std::string>("12345678909"));
    EXPECT_EQ(autorizador(e, "1", "02", "002"), std::nullopt);
    ASSERT_EQ(origensReceita(e).size(), 1u);
    EXPECT_EQ(origensReceita(e).begin()->second.TIPO, "A");
    const auto& eventos = eventosPcasp(e);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos.at("101").EVENTO_TCE, "5001");
    // Taken from the longer code: "0101999" yields "0101".
    EXPECT_EQ(eventos.at("101").EVENTOENTIDADE, "0101");
    // A change after the first reading is not seen by the same run.
    p->execute("DELETE FROM EVENTO");
    // The same address proves that the table was not read again, and the event deleted above is
    // still there.
    EXPECT_EQ(&eventosPcasp(e), &eventos);
    EXPECT_EQ(eventosPcasp(e).size(), 1u);
}
