/*
 * Runs TDmGerar against a small seeded database and checks the text files it writes, the result it
 * lists per file, its return value and the saved logs. A generation run sets the context with
 * definirContexto, picks files with selecionar and calls executar, after which result() looks up
 * the outcome by file name. The journal lock test selects and generates nothing: it calls the lock
 * and reads the tables back. Seeding, generator and checks share one connection, so rows a test
 * adds are there for the run.
 */
#include "engine/layout.h"
#include "engine/tdmgerar.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kavro;
using namespace kavro::engine;
using kavro::test::bytesOf;
using kavro::test::RecordingSink;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// Members are destroyed in reverse order, so g goes before the sinks it was built with, and the
// connection before the database it came from. Keep g declared last.
struct Generation : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    TempDir out;
    test::CancelaApos progress;
    RecordingSink messages;
    std::unique_ptr<TDmGerar> g;

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(1, 'PREFEITURA', '0001234', 1)");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(2, 'C\xC2MARA', '0005678', 2)");
        // The literal is split after \xDA because D and E are hex digits: unsplit, the escape
        // would swallow them. Organ 02 goes in before 01, so the ascending order in the golden
        // file cannot come from insertion order.
        c->execute("INSERT INTO TABORGAO VALUES ('1', '02', 'SECRETARIA DE SA\xDA"
                   "DE')");
        c->execute("INSERT INTO TABORGAO VALUES ('1', '01', 'GABINETE DO PREFEITO')");
        c->execute("INSERT INTO TABORGAO VALUES ('2', '01', 'C\xC2MARA')");
        c->execute("INSERT INTO TABUNIDADE VALUES ('1', '02', '001', 'FUNDO MUNICIPAL DE SA\xDA"
                   "DE')");
        c->execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'GEST\xC3O')");
        c->execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0010', 'SA\xDA"
                   "DE')");
        c->execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0020', 'LEGISLATIVO')");
        const char* desdis = "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, "
                             "PROJATIV, DOTAC) VALUES (?, ?, ?, ?, ?, ?, ?, 1000)";
        c->execute(desdis, {std::int64_t{1}, std::int64_t{1}, std::string("1"), std::string("02"),
                            std::string("001"), std::string("0010"), std::string("2001")});
        // Organ 09 has no row in TABORGAO, and neither Orgao.txt nor Unidade.txt of entity 1 is
        // expected to show it.
        c->execute(desdis, {std::int64_t{2}, std::int64_t{1}, std::string("99"), std::string("09"),
                            std::string("001"), std::string("0001"), std::string("2002")});
        // The only appropriation of entity 2. Its program 0020 must stay out of the files of
        // entity 1.
        c->execute(desdis, {std::int64_t{3}, std::int64_t{2}, std::string("2"), std::string("01"),
                            std::string("001"), std::string("0020"), std::string("2003")});
        // A plan action of organ 01 with no appropriation yet.
        c->execute("INSERT INTO PPA_ACOES (CODACAO, EMPRESA, PROGRAMA, PROJATIV, ORGAO, UNIDADE) "
                   "VALUES (1, 1, '0001', '1001', '01', '002')");
        Sessao s;
        s.conexao = c;
        s.exercicio = "2024";
        s.pastaDados = QString::fromStdString(out.file("dados"));
        g = std::make_unique<TDmGerar>(s, progress, messages);
        g->definirPasta(QString::fromStdString(out.file("saida")));
    }

    // Returns the first row with that name, or null when the run listed none, which the tests use
    // to prove a file was not selected or not reached. The pointer refers to g's own list, so
    // fetch it after executar() and drop it before another run or a new g.
    const ResultadoArquivo* result(const QString& name) {
        for (const auto& r : g->CdsArquivos())
            if (r.ARQUIVO == name) return &r;
        return nullptr;
    }
};

} // namespace

TEST_F(Generation, JanuaryWritesTheGoldenFilesOfThePlanningLayouts) {
    g->definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1);
    g->selecionar({"Orgao", "Unidade", "ProgramaLOA"});
    ASSERT_TRUE(g->executar());

    EXPECT_EQ(bytesOf(g->pasta() + "Orgao.txt"), "0001234|01|2024|GABINETE DO PREFEITO|\r\n"
                                                 "0001234|02|2024|SECRETARIA DE SA\xDA"
                                                 "DE|\r\n");
    // Unit 002 of organ 01 exists only in PPA_ACOES and has no TABUNIDADE row, so its line is
    // still written, with an empty name between the last two bars.
    EXPECT_EQ(bytesOf(g->pasta() + "Unidade.txt"), "0001234|01|002|2024||\r\n"
                                                   "0001234|02|001|2024|FUNDO MUNICIPAL DE SA\xDA"
                                                   "DE|\r\n");
    EXPECT_EQ(bytesOf(g->pasta() + "ProgramaLOA.txt"),
              "0001234|0001|2024|\r\n0001234|0010|2024|\r\n");
    const auto* r = result("Orgao.txt");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->STATUS, kGerado);
    EXPECT_EQ(r->LINHAS, 2);
    EXPECT_EQ(r->TIPO, QStringLiteral("Planejamento"));
    // The two lines take 39 and 38 bytes, 77 in all, and a size under one kilobyte shows as 0.
    EXPECT_EQ(r->TAMANHO, QStringLiteral("0 Kb"));
    EXPECT_EQ(g->CdsArquivos().size(), 3u);
    EXPECT_FALSE(g->existeErro());
    // Every module saved its log, empty.
    for (const char* log :
         {"ERROLOG_CAD.XML", "ERROLOG_PLA.XML", "ERROLOG_TRB.XML", "ERROLOG_FOL.XML"})
        EXPECT_TRUE(QFile::exists(g->sessao().pastaDados + "/" + log)) << log;
}

TEST_F(Generation, OutsideJanuaryTheOrgansAreEmptyAndNotSelectedFilesAreNotTouched) {
    // QFile does not create missing folders, so the output folder must exist before the old file
    // can be opened for writing.
    QDir().mkpath(g->pasta());
    QFile old(g->pasta() + "Unidade.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("from the first run\r\n");
    old.close();

    // Month 3 is what empties Orgao.txt: organ 01 of entity 2 is seeded in both TABORGAO and
    // DESDIS. ProgramaLOA is not bound to January and still gets its line.
    g->definirContexto("0005678", 2, 3, catalogo::TipoRemessa::Mensal, 2);
    g->selecionar({"Orgao", "ProgramaLOA"});
    ASSERT_TRUE(g->executar());
    const auto* orgao = result("Orgao.txt");
    ASSERT_TRUE(orgao);
    EXPECT_EQ(orgao->STATUS, kSemRegistros);
    EXPECT_EQ(orgao->LINHAS, 0);
    EXPECT_EQ(bytesOf(g->pasta() + "Orgao.txt"), "");
    EXPECT_EQ(bytesOf(g->pasta() + "ProgramaLOA.txt"), "0005678|0020|2024|\r\n");
    EXPECT_EQ(result("Unidade.txt"), nullptr);
    EXPECT_EQ(bytesOf(g->pasta() + "Unidade.txt"), "from the first run\r\n");
}

// Every file of the catalogue has its generator in this version: a registry that holds only
// "Orgao" stands for one that lacks the others.
TEST_F(Generation, FilesWithoutGeneratorAreReportedAsNotImplemented) {
    // Static, so the registry outlives the generator built on it: g is a fixture member and is
    // destroyed only after the test body has ended.
    static const RegistroLayouts soOrgao = [] {
        RegistroLayouts r;
        r.registrar(*layoutsDoPrograma().encontrar("Orgao"));
        return r;
    }();
    // The session is copied out first because the assignment below destroys the generator it comes
    // from. The new one starts without the folder and context, hence the calls that follow.
    Sessao s = g->sessao();
    g = std::make_unique<TDmGerar>(s, progress, messages, soOrgao);
    g->definirPasta(QString::fromStdString(out.file("saida")));
    g->definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1);
    g->selecionar({"EmpenhoXIntervencao", "Orgao"});
    // A file without a generator does not fail the run: executar still returns true, and only the
    // status and the absent file tell.
    ASSERT_TRUE(g->executar());
    const auto* empenho = result("EmpenhoXIntervencao.txt");
    ASSERT_TRUE(empenho);
    EXPECT_EQ(empenho->STATUS, kNaoImplementado);
    EXPECT_EQ(descricaoStatus(empenho->STATUS), QStringLiteral("não implementado"));
    EXPECT_FALSE(QFile::exists(g->pasta() + "EmpenhoXIntervencao.txt"));
    ASSERT_TRUE(result("Orgao.txt"));
    EXPECT_NE(result("Orgao.txt")->STATUS, kNaoImplementado);
}

TEST_F(Generation, CancelKeepsCompleteLinesAndSkipsTheRest) {
    // Points into the current g, so it must be set after SetUp has built it and would dangle if g
    // were replaced.
    progress.parar = &g->pararProgresso();
    progress.apos = 1; // cancel right after the first line of the first file
    g->definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1);
    g->selecionar({"Orgao", "Unidade", "ProgramaLOA"});
    // The window's cancel sets the flag; the generator closes its file at its next row.
    EXPECT_FALSE(g->executar());
    const auto* orgao = result("Orgao.txt");
    ASSERT_TRUE(orgao);
    EXPECT_EQ(orgao->STATUS, kInterrompido);
    // Organ 02 is missing, yet the line of organ 01 is whole, down to its line ending.
    EXPECT_EQ(bytesOf(g->pasta() + "Orgao.txt"), "0001234|01|2024|GABINETE DO PREFEITO|\r\n");
    EXPECT_EQ(result("Unidade.txt"), nullptr);
    EXPECT_TRUE(g->existeErro());
    // The cancelled module saved nothing.
    EXPECT_FALSE(QFile::exists(g->sessao().pastaDados + "/ERROLOG_PLA.XML"));
}

TEST_F(Generation, AnOutputFolderThatCannotBeWrittenIsAClearError) {
    // On Linux /proc is a kernel file system where no folder can be made, even by root, so the
    // failure does not depend on the user running the tests.
    g->definirPasta("/proc/nao-pode/");
    g->definirContexto("0001234", 1, 1, catalogo::TipoRemessa::Mensal, 1);
    g->selecionar({"Orgao"});
    EXPECT_THROW(g->executar(), GeracaoError);
}

TEST_F(Generation, JournalLockAdvancesToTheEndOfTheMonthButNeverBack) {
    // Entity 3 shares the code 0001234 with entity 1, so a lock by code must reach both rows.
    // Entity 2 has another code and must stay unlocked.
    c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO, TRAVADIARIO) VALUES "
               "(3, 'FUNDO', '0001234', 3, '2024-05-31')");
    // Filled in beforehand so that the nulls checked at the end prove the lock clears both
    // columns.
    c->execute("UPDATE CADCLI SET TRAVA = '2024-01-31', TRAVADIARIO = '2024-01-31'");
    struct Case {
        int month;
        const char* entity1; // TRAVADIARIO of entity 1 after the lock (was empty)
        const char* entity3; // of entity 3 (was 31/05/2024)
        std::size_t warnings;
    } cases[] = {
        {2, "29/02/2024", "31/05/2024", 0}, // earlier month: entity 3 keeps its lock
        {5, "31/05/2024", "31/05/2024", 2}, // same month: both set, both warn (1 already set)
        {6, "30/06/2024", "30/06/2024", 2},
    };
    // The cases build on each other and must keep this order. February finds entity 1 empty and
    // sets 29/02 (2024 is a leap year) without a warning; May then finds that date and warns for
    // it, and June moves both rows on from 31/05.
    for (const auto& k : cases) {
        // Without this the count would add up over the cases, giving 4 instead of 2 in June.
        messages.shown.clear();
        g->definirContexto("0001234", 1, k.month, catalogo::TipoRemessa::Mensal, 1);
        g->TRAVA_DIARIO_ENTIDADE("0001234");
        auto r = c->query("SELECT EMPRESA, TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA IN (1, 3) "
                          "ORDER BY EMPRESA");
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.text(1), k.entity1) << k.month;
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.text(1), k.entity3) << k.month;
        EXPECT_EQ(messages.shown.size(), k.warnings) << k.month;
    }
    EXPECT_EQ(messages.shown.back(),
              QStringLiteral("Trava de segurança contra alterações no "
                             "DIÁRIO RAZÃO foi alterada até \"30/06/2024\"!"));
    auto cli = c->query("SELECT TRAVA, TRAVADIARIO FROM CADCLI");
    ASSERT_TRUE(cli.next());
    EXPECT_TRUE(cli.isNull(0));
    EXPECT_TRUE(cli.isNull(1));
    auto other = c->query("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2");
    ASSERT_TRUE(other.next());
    EXPECT_TRUE(other.isNull(0));
}
