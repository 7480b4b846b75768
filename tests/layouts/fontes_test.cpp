// The court's standard source table: the data file, its update in one transaction, the
// start-up checks and the combination search.

#include "modules/planejamento/fontes_relacao.h"
#include "modules/planejamento/fontespadrao.h"
#include "modules/planejamento/verificacaofontes.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace kavro;
using namespace kavro::planejamento;

namespace {

// Collects messages so that tests can count and compare them. The object registers itself when
// built, so it must be declared before the call whose messages matter. Its destructor sets the
// sink to null rather than to the one before it, so two of these must not overlap in time.
struct Recados : MessageSink {
    Recados() { setMessageSink(this); }
    ~Recados() override { setMessageSink(nullptr); }
    std::vector<std::pair<QString, QString>> vistos; // text, caption
    void show(MessageKind, const QString& t, const QString& c) override {
        vistos.push_back({t, c});
    }
    // Answers with the bool it was handed, so a question never waits for a user.
    bool ask(const QString&, bool d, const QString&) override { return d; }
};

// The table name is joined into the text because SQL cannot bind an identifier as a parameter, so
// pass only names fixed in the code. COUNT(*) without grouping gives exactly one row, even for an
// empty table, which is why the result of next() is not looked at.
std::int64_t contar(db::Connection& c, const std::string& tabela) {
    auto r = c.query("SELECT COUNT(*) FROM " + tabela);
    r.next();
    return r.integer(0);
}

// Row counts keyed by table name, so the state after one update can be compared with another by a
// plain ==.
std::map<std::string, std::int64_t> contagens(db::Connection& c) {
    std::map<std::string, std::int64_t> r;
    for (auto t : tabelasFontes())
        r[std::string(t)] = contar(c, std::string(t));
    return r;
}

} // namespace

TEST(FontesSimAm, DataFileHoldsTheCourtsClassification) {
    const auto& t = fontesSimAm();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].linhas.size(), 15u); // origins
    EXPECT_EQ(t[1].linhas.size(), 8u);  // applications
    EXPECT_EQ(t[2].linhas.size(), 8u);  // breakdowns
    EXPECT_EQ(t[3].linhas.size(), 27u); // details
    EXPECT_EQ(t[4].linhas.size(), 139u);
    // Sources: the breakdown permission of a few, the names the court gives.
    std::map<std::string, std::vector<std::string>> fontes;
    // Indexed by the first column, the source code. In each row, position 1 is then the breakdown
    // permission and position 2 the name.
    for (const auto& l : t[4].linhas)
        fontes[l[0]] = l;
    EXPECT_EQ(fontes["040"][1], "N");
    EXPECT_EQ(fontes["504"][1], "S");
    EXPECT_EQ(fontes["516"][1], "N");
    EXPECT_EQ(fontes["1045"][1], "S");
    EXPECT_EQ(fontes["003"][2], "Apoio Financeiro aos Municípios – AFM");
    // Combination numbers are unique and never above 87.
    std::map<std::string, std::vector<std::string>> combinacoes;
    // emplace reports false in its second member when the number is already there, which is how a
    // repeated combination is caught. Position 1 of the row must be a source of table 4, so the
    // combinations cannot point to a source that the same data file lacks.
    for (const auto& l : t[5].linhas) {
        EXPECT_TRUE(combinacoes.emplace(l[0], l).second) << l[0];
        EXPECT_LE(std::stoi(l[0]), 87);
        EXPECT_TRUE(fontes.count(l[1])) << "combinação " << l[0] << " de fonte desconhecida";
    }
    EXPECT_EQ(combinacoes["20"],
              (std::vector<std::string>{"20", "369", "09", "02", "06", "20", "600"}));
    EXPECT_EQ(combinacoes["80"][6], "701");
}

TEST(FontesSimAm, RefusesAFileItCannotTrust) {
    const char* casos[] = {
        "[pr_aplicacao] APLICACAO|NOME\n01|x\n",                // out of order
        "01|x\n",                                               // a row before any table
        "[pr_origem] ORIGEM|NOME_ORIGEM\n01|x|y\n",             // too many values
        "[pr_origem] ORIGEM|NOME_ORIGEM\n01|x\n",               // tables missing
        "[pr_origem] ORIGEM|NOME_ORIGEM; DROP TABLE X\n01|x\n", // not a column name
    };
    // Each text breaks a different rule, yet all must end in the same exception type. The text is
    // printed on failure to tell which one got through.
    for (const char* texto : casos)
        EXPECT_THROW(lerTabelasFontes(texto), std::runtime_error) << texto;
}

TEST(AtualizacaoFontes, WritesTheTableOnceAndTwiceTheSameAndSaysSoAfterCommit) {
    test::TestDatabase base;
    auto c = base.connection();
    Recados recados;
    // A table with no rows counts as out of date, so a new database asks for the update.
    EXPECT_TRUE(fontesDesatualizadas(*c, 2024));
    ASSERT_TRUE(atualizarFontesPadrao(*c));
    const auto primeira = contagens(*c);
    ASSERT_TRUE(atualizarFontesPadrao(*c));
    // The second run must replace the rows. If it added to them, the counts would differ from the
    // first run's or a key would refuse the insert.
    EXPECT_EQ(contagens(*c), primeira);
    std::int64_t total = 0;
    for (const auto& t : fontesSimAm())
        total += static_cast<std::int64_t>(t.linhas.size());
    std::int64_t gravadas = 0;
    for (const auto& [t, n] : primeira)
        gravadas += n;
    // Comparing two runs would not notice a row skipped both times, so the sum over the tables is
    // also held against the number of rows in the data file.
    EXPECT_EQ(gravadas, total);
    ASSERT_EQ(recados.vistos.size(), 2u);
    EXPECT_EQ(recados.vistos[0].first, QStringLiteral("Fim da atualização de fontes do SIM AM"));

    // What another attachment sees: the message came after the rows were committed.
    c->close();
    // Both the test's own handle and the database's must go, so that the connection taken next is
    // a new attachment. The first one would see its own rows even if they were not committed.
    base.disconnect();
    auto outra = base.connection();
    EXPECT_EQ(contagens(*outra), primeira);
    auto nome = outra->query("SELECT NOME_FONTE FROM PR_FONTEPADRAO WHERE FONTE = '003'");
    ASSERT_TRUE(nome.next());
    // The column holds Windows-1252 bytes, not the UTF-8 of the data file: \xED is the accented i
    // and \x96 the dash. The "p" and the space that follow are not hexadecimal digits, so they end
    // the escapes.
    EXPECT_EQ(nome.text(0), "Apoio Financeiro aos Munic\xEDpios \x96 AFM");
    // The six tables were left out of the suite's audit log while rewritten.
    EXPECT_FALSE(fontesDesatualizadas(*outra, 2024));
}

TEST(AtualizacaoFontes, LeavesTheAuditLogOutOfTheSixTables) {
    test::TestDatabase base;
    auto c = base.connection();
    Recados recados;
    ASSERT_TRUE(atualizarFontesPadrao(*c));
    // USER_SESSION variables belong to one attachment, so this must be read through the connection
    // that ran the update; another would get null. The value outlives the update's transaction.
    auto r = c->query(
        "SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_EXCEPT_TABLES') FROM RDB$DATABASE");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), "pr_origem;pr_aplicacao;pr_desdobramento;pr_detalhamento;"
                         "PR_FONTEPADRAO;PR_ASSOCIAFONTES");
}

TEST(AtualizacaoFontes, AFailingStatementKeepsThePreviousTable) {
    test::TestDatabase base;
    auto c = base.connection();
    Recados recados;
    // These two rows play the previous table. Their codes differ from those the update brings, and
    // the counts of 1 further down show that neither a deletion nor a new row remained.
    c->execute("INSERT INTO PR_ORIGEM (ORIGEM, NOME_ORIGEM) VALUES ('77', 'ANTIGA')");
    c->execute(
        "INSERT INTO PR_FONTEPADRAO (FONTE, NOME_FONTE, PERM_DESDOBR) VALUES ('777', 'X', 'S')");
    // auto makes a copy here, so the repeated row does not reach the data that fontesSimAm() hands
    // to the other tests.
    auto tabelas = fontesSimAm();
    tabelas[4].linhas.push_back(tabelas[4].linhas.front()); // a source twice: the key refuses
    EXPECT_FALSE(atualizarFontesPadrao(*c, tabelas));
    // The refused row belongs to the sources, but the origins must also be as before: the six
    // tables stand or fall together.
    EXPECT_EQ(contar(*c, "PR_ORIGEM"), 1);
    EXPECT_EQ(contar(*c, "PR_FONTEPADRAO"), 1);
    EXPECT_EQ(contar(*c, "PR_ASSOCIAFONTES"), 0);
    ASSERT_EQ(recados.vistos.size(), 1u);
    // Only the start is compared, because what follows it depends on the error that occurred.
    EXPECT_TRUE(recados.vistos[0].first.startsWith(QStringLiteral("O seguinte erro ocorreu:")));
}

TEST(VerificacaoFontes, StaleTableDependsOnTheExercise) {
    test::TestDatabase base;
    auto c = base.connection();
    // Adds one source at a time, so that the answer can be watched as the table grows. With 003
    // alone 2020 is stale; 1020 settles 2020 but not 2021; 1036 and 1041 settle 2022.
    auto fonte = [&](const char* f) {
        c->execute("INSERT INTO PR_FONTEPADRAO (FONTE, PERM_DESDOBR) VALUES (?, 'S')",
                   {std::string(f)});
    };
    fonte("003");
    EXPECT_TRUE(fontesDesatualizadas(*c, 2020));
    fonte("1020");
    EXPECT_FALSE(fontesDesatualizadas(*c, 2020));
    EXPECT_TRUE(fontesDesatualizadas(*c, 2021));
    fonte("1036");
    fonte("1041");
    EXPECT_FALSE(fontesDesatualizadas(*c, 2022));
    for (const char* f : {"1051", "1052", "1057", "1059", "1062"})
        fonte(f);
    EXPECT_TRUE(fontesDesatualizadas(*c, 2023)); // no combination of the treasury's 501 yet
    c->execute("INSERT INTO PR_ASSOCIAFONTES (CODIGO, FONTE, FONTE_STN) VALUES (2, '001', '501')");
    EXPECT_FALSE(fontesDesatualizadas(*c, 2023));
}

// Which sources each exercise requires: each one taken away in turn from a table that holds
// them all (the treasury's "501" combination counted as one of them).
TEST(VerificacaoFontes, CadaExercicioExigeSuasFontes) {
    test::TestDatabase base;
    auto c = base.connection();
    const std::vector<std::string> todas{"003",  "1020", "1036", "1041", "1051",
                                         "1052", "1057", "1059", "1062", "501"};
    for (const auto& f : todas)
        if (f != "501")
            c->execute("INSERT INTO PR_FONTEPADRAO (FONTE, PERM_DESDOBR) VALUES (?, 'S')", {f});
    const auto associar = [&] {
        c->execute(
            "INSERT INTO PR_ASSOCIAFONTES (CODIGO, FONTE, FONTE_STN) VALUES (2, '001', '501')");
    };
    associar();
    // Removes one requirement, asks, and puts it back before returning, so every call starts from
    // the full table. "501" is no FONTE but the FONTE_STN of a combination, hence the other table.
    // Deleting without a WHERE is enough there because associar() holds the only insert into it.
    const auto tirarEVerificar = [&](const std::string& f, int exercicio) {
        if (f == "501") {
            c->execute("DELETE FROM PR_ASSOCIAFONTES");
        } else {
            c->execute("DELETE FROM PR_FONTEPADRAO WHERE FONTE = ?", {f});
        }
        const bool desatualizada = fontesDesatualizadas(*c, exercicio);
        if (f == "501") {
            associar();
        } else {
            c->execute("INSERT INTO PR_FONTEPADRAO (FONTE, PERM_DESDOBR) VALUES (?, 'S')", {f});
        }
        return desatualizada;
    };
    const std::vector<std::string> ate2020{"003", "1020"};
    const std::vector<std::string> ate2022{"003", "1020", "1036", "1041"};
    struct Caso {
        int exercicio;
        std::vector<std::string> exigidas;
    };
    // The years come in pairs on both sides of each change: 2020 to 2021 adds 1036 and 1041, and
    // 2022 to 2023 adds the rest.
    const Caso casos[] = {{2019, ate2020}, {2020, ate2020}, {2021, ate2022},
                          {2022, ate2022}, {2023, todas},   {2024, todas}};
    for (const Caso& caso : casos) {
        // The full table must pass first. Otherwise a "stale" answer after a removal could not be
        // put down to the source removed.
        EXPECT_FALSE(fontesDesatualizadas(*c, caso.exercicio)) << caso.exercicio;
        for (const auto& f : todas) {
            const bool exigida =
                std::find(caso.exigidas.begin(), caso.exigidas.end(), f) != caso.exigidas.end();
            // Checked in both directions: without 1036 the table is stale for 2021 but still good
            // for 2020. A requirement brought in too early fails here just like a forgotten one.
            EXPECT_EQ(tirarEVerificar(f, caso.exercicio), exigida)
                << caso.exercicio << " sem " << f;
        }
    }
}

TEST(VerificacaoFontes, WarnsWhenAnyApplicationCodeLacksARelation) {
    test::TestDatabase base;
    auto c = base.connection();
    EXPECT_FALSE(haCodigoSemFonte(*c)); // no codes, nothing to relate
    c->execute(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '1', '1')");
    EXPECT_FALSE(haCodigoSemFonte(*c));
    // One related code among unrelated ones is not enough: each one needs its relation.
    c->execute(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '2', ' ')");
    // The new code has a single blank in VINCODIGO_TCE2, which counts as no relation, just as an
    // absent value would.
    EXPECT_TRUE(haCodigoSemFonte(*c));

    Recados recados;
    // Filling the table first keeps the stale-table warning out of the way. The update leaves a
    // message of its own, cleared before the check, so the one message expected can only come from
    // the code without a relation.
    ASSERT_TRUE(atualizarFontesPadrao(*c));
    recados.vistos.clear();
    verificarFontesNaAbertura(*c, 2024);
    ASSERT_EQ(recados.vistos.size(), 1u);
    EXPECT_EQ(recados.vistos[0].second, QStringLiteral("Código de Aplicação X Fonte TCE"));
}

TEST(VerificacaoFontes, StaleTableIsUpdatedAfterTheWarning) {
    test::TestDatabase base;
    auto c = base.connection();
    Recados recados;
    // The table is empty and so is VINCODIGO, so the check of unrelated codes adds no message. The
    // order matters: the warning comes first, then the end of the update it announces.
    verificarFontesNaAbertura(*c, 2024);
    ASSERT_EQ(recados.vistos.size(), 2u);
    EXPECT_EQ(recados.vistos[0].second, QStringLiteral("Aviso"));
    EXPECT_EQ(recados.vistos[1].first, QStringLiteral("Fim da atualização de fontes do SIM AM"));
    EXPECT_EQ(contar(*c, "PR_ORIGEM"), 15);
}

TEST(PesquisaCombinacoes, TypedValuesAreBoundNotPasted) {
    test::TestDatabase base;
    auto c = base.connection();
    Recados recados;
    ASSERT_TRUE(atualizarFontesPadrao(*c));
    // Gives source 001, used by combination 2, a name with an apostrophe and a percent sign, so
    // that the searches below have such characters to find. The name is converted first because
    // the column holds Windows-1252.
    c->execute("UPDATE PR_FONTEPADRAO SET NOME_FONTE = ? WHERE FONTE = '001'",
               {utf8ToCp1252("FUNDO D'ÁGUA 100% LIVRE")});
    struct Caso {
        FiltroCombinacoes filtro;
        std::vector<int> codigos;
    };
    // Fields not named stay at their defaults and restrict nothing, while those given together
    // must all match. A code that is no number finds nothing instead of failing. The last text
    // would match every row if it were pasted into the SQL.
    const Caso casos[] = {
        {{.fonte = "0"}, {1, 2, 3}},
        {{.fonte = "369"}, {19, 20}},
        {{.fonte = "1005", .aplicacao = "99"}, {80}},
        {{.codigo = "87"}, {87}},
        {{.codigo = "x"}, {}},
        {{.descricao = "ordinários;livres"}, {1}},
        {{.descricao = "d'água"}, {2}},
        {{.descricao = "100%"}, {2}},
        {{.descricao = "d_água"}, {}}, // a "_" typed is looked for, not a wildcard
        {{.descricao = "x') OR (1=1"}, {}},
    };
    // The vectors are compared in order, so the cases also fix the order of the result: {19, 20},
    // not {20, 19}.
    for (const auto& caso : casos) {
        std::vector<int> achados;
        for (const auto& k : lerCombinacoes(*c, caso.filtro))
            achados.push_back(k.CODIGO);
        EXPECT_EQ(achados, caso.codigos)
            << caso.filtro.descricao.toStdString() << caso.filtro.fonte.toStdString();
    }
}

TEST(PesquisaCombinacoes, CodeFieldsAreCompletedWithZeros) {
    struct Caso {
        const char* texto;
        bool fonte;
        const char* esperado;
    };
    // Sources are filled to three digits and the other codes to two, so "5" becomes "005" or "05".
    // A longer code such as "1005" is not cut, and an empty text stays empty, so a field left
    // blank does not become a code of zeros.
    const Caso casos[] = {{"5", true, "005"},    {"99", true, "099"}, {"100", true, "100"},
                          {"5", false, "05"},    {"10", false, "10"}, {"", true, ""},
                          {"1005", true, "1005"}};
    for (const auto& k : casos)
        EXPECT_EQ(completarCodigo(QString::fromUtf8(k.texto), k.fonte),
                  QString::fromUtf8(k.esperado))
            << k.texto;
}
