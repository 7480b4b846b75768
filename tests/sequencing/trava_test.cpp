/*
 * Checks the monthly lock that closes an entity's months: first the pure rules (reason for
 * refusal, month of a date, label, new date, decision and release key), then the functions that
 * read and write TRAVADIARIO in TABEMPRESA. A lock is stored as the last day of its month and
 * reduced to a month number for the comparison, with 0 standing for no lock. The database tests
 * change the lock between calls to show that it is read afresh each time.
 */
#include "sequencing/trava.h"
#include "tests/sequencing/gravador.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::seq;
using kavro::test::GravadorMensagens;
using kavro::test::TestDatabase;

TEST(RegraDaTrava, MonthsUpToTheLockAndTheInternalLock) {
    // An empty esperado means the month is open. A month is closed when its number is not above
    // mesTrava: with 3, "03" is closed and "04" is open. A month that is not a number, such as
    // "xx", is refused while a lock is set. The internal lock closes months up to 05 of 2013 for
    // entity 9875, even with mesTrava 0, and leading zeros in the code do not avoid it.
    struct Caso {
        const char* idpessoa;
        const char* mes;
        const char* ano;
        int mesTrava;
        std::optional<QString> esperado;
    } casos[] = {
        {"1234", "01", "2024", 3, kMsgMesFechado},
        {"1234", "03", "2024", 3, kMsgMesFechado},
        {"1234", "04", "2024", 3, std::nullopt},
        {"1234", "12", "2024", 0, std::nullopt},
        {"1234", "00", "2024", 1, kMsgMesFechado}, // the opening journal precedes every month
        {"1234", "13", "2024", 12, std::nullopt},
        {"9875", "01", "2013", 0, kMsgTravaInterna},
        {"9875", "05", "2013", 0, kMsgTravaInterna},
        {"9875", "06", "2013", 0, std::nullopt},
        {"9875", "05", "2014", 0, std::nullopt},
        {"9875", "05", "2013", 12, kMsgTravaInterna}, // the internal lock speaks first
        {"9876", "01", "2013", 0, std::nullopt},
        {"0009875", "02", "2013", 0, kMsgTravaInterna},
        {"1234", "xx", "2024", 3, kMsgMesFechado},
    };
    for (const auto& c : casos)
        EXPECT_EQ(motivoTrava(c.idpessoa, c.mes, c.ano, c.mesTrava), c.esperado)
            << c.idpessoa << " " << c.mes << "/" << c.ano << " trava " << c.mesTrava;
}

TEST(RegraDaTrava, NullDateIsNoLock) {
    EXPECT_EQ(mesDaTrava(std::nullopt), 0);
    // 30/12/1899 is day zero of Delphi dates, so it stands for an empty field. Taken literally,
    // its month 12 would close the whole year.
    EXPECT_EQ(mesDaTrava(db::Date{1899, 12, 30}), 0);
    // Only the month is returned; the year is dropped.
    EXPECT_EQ(mesDaTrava(db::Date{2023, 3, 31}), 3);
}

TEST(RotuloDaTrava, EveryEmptyFormAndEveryMonth) {
    // Covers empty masks, zeroed dates and day zero in both day and month orders, with and without
    // separators.
    for (const char* vazia :
         {"", "/  /", "//", "00/00/0000", "00.00.0000", "00000000", "30.12.1899", "12.30.1899",
          "30/12/1899", "12/30/1899", "30121899", "12301899", "  "})
        EXPECT_EQ(rotuloTrava(vazia), QStringLiteral("Trava não Utilizada.")) << vazia;

    const char* nomes[] = {"01 - Janeiro",  "02 - Fevereiro", "03 - Março",    "04 - Abril",
                           "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                           "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};
    for (int m = 1; m <= 12; ++m) {
        // Uses the month's last day, the same form that novaDataTrava produces, so February 2024
        // is tested as the 29th.
        const auto d = db::Date{2024, m, db::Date::daysInMonth(2024, m)};
        EXPECT_EQ(rotuloTrava(d.toText()),
                  QStringLiteral("Travado até: ") + QString::fromUtf8(nomes[m - 1]));
    }
}

TEST(NovaTrava, LastDayOfTheMonthAndTheDecision) {
    // Month 0 is the choice of no lock, so there is no date to store.
    EXPECT_EQ(novaDataTrava(0, 2024), std::nullopt);
    EXPECT_EQ(novaDataTrava(2, 2024), (db::Date{2024, 2, 29}));
    EXPECT_EQ(novaDataTrava(2, 2023), (db::Date{2023, 2, 28}));
    EXPECT_EQ(novaDataTrava(4, 2024)->toText(), "30/04/2024");
    EXPECT_EQ(opcaoMesTrava(0), QStringLiteral("00 - SEM TRAVA"));
    EXPECT_EQ(opcaoMesTrava(3), QStringLiteral("03 - MARÇO"));

    // Only marco gets the initializer; nenhuma stays empty.
    const std::optional<db::Date> nenhuma, marco = db::Date{2024, 3, 31};
    struct Caso {
        std::optional<db::Date> atual, nova;
        DecisaoTrava esperada;
    } casos[] = {
        {nenhuma, nenhuma, DecisaoTrava::NadaAFazer},
        {db::Date{1899, 12, 30}, nenhuma, DecisaoTrava::NadaAFazer},
        {nenhuma, marco, DecisaoTrava::Confirmar},
        {marco, db::Date{2024, 4, 30}, DecisaoTrava::Confirmar},
        {marco, marco, DecisaoTrava::ExigeLiberacao},
        {marco, db::Date{2024, 2, 29}, DecisaoTrava::ExigeLiberacao},
        {marco, nenhuma, DecisaoTrava::ExigeLiberacao},
        {db::Date{2023, 3, 31}, db::Date{2024, 1, 31}, DecisaoTrava::Confirmar},
    };
    // Moving the lock forward asks for a plain confirmation, while repeating it, moving it back or
    // removing it requires a release. Whole dates are compared: from March 2023 to January 2024 is
    // forward, although month 1 is below month 3.
    for (const auto& c : casos)
        EXPECT_EQ(decidirTrava(c.atual, c.nova), c.esperada)
            << (c.atual ? c.atual->toText() : "-") << " -> " << (c.nova ? c.nova->toText() : "-");
}

TEST(ChaveDeLiberacao, DailyCodeOrMasterKey) {
    const db::Date hoje{2024, 5, 10};
    const QString codigo = codigoLiberacaoDiario(4321, hoje);
    EXPECT_TRUE(chaveLiberaTrava(codigo, 4321, hoje, {}));
    // The code depends on both the challenge number and the day: changing either one makes it
    // useless.
    EXPECT_FALSE(chaveLiberaTrava(codigo, 4322, hoje, {}));
    EXPECT_FALSE(chaveLiberaTrava(codigo, 4321, db::Date{2024, 5, 11}, {}));
    // The master key is compared without regard to case.
    EXPECT_TRUE(chaveLiberaTrava("abcdef", 1, hoje, "ABCDEF"));
    // An empty key releases nothing, even though it equals the empty master key.
    EXPECT_FALSE(chaveLiberaTrava("", 1, hoje, ""));
    // The number is random, so the range is sampled repeatedly; both ends are inclusive.
    for (int i = 0; i < 100; ++i) {
        const int d = sortearDesafio();
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 999998);
    }
}

namespace {

struct TravaNaBase : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    GravadorMensagens sink;

    void SetUp() override {
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, TRAVADIARIO) VALUES "
                   "(1, 'PREFEITURA', '1234', 1, ?)",
                   {db::Date{2024, 3, 31}});
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(2, 'CAMARA', '5678', 2)");
        // No TRAVADIARIO here: code 9875 is there to reach the internal lock alone.
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(3, 'FUNDO', '9875', 3)");
    }
};

} // namespace

TEST_F(TravaNaBase, CheckReadsTheLockAtEveryCall) {
    // True means the month is closed, and a warning has then been shown; false shows nothing. The
    // calls here use the court code, while gravarTrava and PREENCHE_TRAVA use the EMPRESA number.
    EXPECT_TRUE(VERIFICA_TRAVA(*c, "1234", "03", "2024", sink));
    EXPECT_FALSE(VERIFICA_TRAVA(*c, "1234", "04", "2024", sink));
    EXPECT_FALSE(VERIFICA_TRAVA(*c, "5678", "01", "2024", sink));
    EXPECT_TRUE(VERIFICA_TRAVA(*c, "9875", "02", "2013", sink));
    EXPECT_FALSE(VERIFICA_TRAVA(*c, "0000", "01", "2024", sink));   // unknown entity: no lock
    EXPECT_TRUE(VERIFICA_TRAVA(*c, "0001234", "02", "2024", sink)); // the register drops zeros
    // Three of the calls above were refused. Dropping the last message leaves those of 1234 in
    // March and 9875 in February for the checks below.
    sink.mensagens.pop_back();
    ASSERT_EQ(sink.mensagens.size(), 2u);
    EXPECT_EQ(sink.mensagens[0].text, kMsgMesFechado);
    EXPECT_EQ(sink.mensagens[0].kind, MessageKind::Warning);
    EXPECT_EQ(sink.mensagens[1].text, kMsgTravaInterna);

    gravarTrava(*c, 1, novaDataTrava(5, 2024));
    // April was open under the March lock and is closed now that the lock stands at May.
    EXPECT_TRUE(VERIFICA_TRAVA(*c, "1234", "04", "2024", sink));
    EXPECT_EQ(PREENCHE_TRAVA(*c, 1), QStringLiteral("Travado até: 05 - Maio"));

    gravarTrava(*c, 1, std::nullopt);
    EXPECT_FALSE(VERIFICA_TRAVA(*c, "1234", "01", "2024", sink));
    EXPECT_EQ(PREENCHE_TRAVA(*c, 1), QStringLiteral("Trava não Utilizada."));

    c->execute("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = 2", {db::Date{1899, 12, 30}});
    EXPECT_FALSE(VERIFICA_TRAVA(*c, "5678", "01", "2024", sink));
    EXPECT_EQ(PREENCHE_TRAVA(*c, 2), QStringLiteral("Trava não Utilizada."));
}

TEST_F(TravaNaBase, FailedWriteLeavesTheLockAsItWas) {
    // There is no entity 99: a write that reaches no row must throw rather than pass for done.
    EXPECT_THROW(gravarTrava(*c, 99, novaDataTrava(6, 2024)), db::DbError);
    EXPECT_EQ(travaDaEmpresa(*c, 1), (db::Date{2024, 3, 31}));
    // Another entity is untouched by a write to one.
    gravarTrava(*c, 2, novaDataTrava(1, 2024));
    EXPECT_EQ(travaDaEmpresa(*c, 1), (db::Date{2024, 3, 31}));
    EXPECT_EQ(travaDaEmpresa(*c, 2), (db::Date{2024, 1, 31}));
}
