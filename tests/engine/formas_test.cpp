// The shapes of court file the layouts need, each shown with a small layout of the test's own
// in a registry of its own: empty files, whole-file checks, several readings, missing pieces,
// line endings, fields by year, rows built in memory, a preparation step, files without
// source, accented SQL, the re-send's tenders, values that cannot stand in their field, and
// the sent marks through success, cancel and failure.

#include "engine/arquivotexto.h"
#include "engine/tdmgerar.h"
#include "engine/verificador.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;
using kavro::test::bytesOf;
using kavro::test::RecordingSink;
using kavro::test::TempDir;
using kavro::test::TestDatabase;

namespace {

// Any catalogue name serves: the registry is the test's own.
constexpr std::string_view kArquivo = "Programa";
// Belongs to the same module as kArquivo and runs after it, so findings of both land in one log,
// in that order.
constexpr std::string_view kOutro = "Acao";

// Fixture that takes layouts from registration to finished files: gerar() registers, selects and
// runs them, and the helpers read back the file, its result and the log. The generator is declared
// last so that it is destroyed before the connection, progress, messages and registry handed to
// it.
struct Formas : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    TempDir out;
    test::CancelaApos progresso;
    RecordingSink mensagens;
    RegistroLayouts registro;
    std::unique_ptr<TDmGerar> g;

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (0, 'TESTE', '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                   "(1, 'PREFEITURA', '0001234', 1)");
        c->execute("INSERT INTO TABORGAO VALUES ('1', '01', 'GABINETE')");
        // The literal is split after \xDA because a hexadecimal escape takes as many hex digits as
        // follow, and D and E would be swallowed by it.
        c->execute("INSERT INTO TABORGAO VALUES ('1', '02', 'SECRETARIA DE SA\xDA"
                   "DE')");
        c->execute("INSERT INTO TABORGAO VALUES ('1', '03', 'OBRAS')");
    }

    // Registers the layouts, then runs them for March 2024 (or the year given).
    bool gerar(std::vector<Layout> layouts, int exercicio = 2024) {
        std::vector<std::string_view> nomes;
        for (auto& l : layouts) {
            // The name is read before the layout is moved into the registry; afterwards the layout
            // must not be relied on.
            nomes.push_back(l.nome);
            registro.registrar(std::move(l));
        }
        Sessao s;
        s.conexao = c;
        s.exercicio = std::to_string(exercicio);
        s.pastaDados = QString::fromStdString(out.file("dados"));
        g = std::make_unique<TDmGerar>(s, progresso, mensagens, registro);
        // The stop flag belongs to the generator, so the progress object can be tied to it only
        // once the generator exists. That is how a test cancels a run midway.
        progresso.parar = &g->pararProgresso();
        g->definirPasta(QString::fromStdString(out.file("saida")));
        g->definirContexto("0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1);
        g->selecionar(nomes);
        // True means that the run reached its end, even with findings; a cancelled run gives
        // false, and a failure is thrown as GeracaoError.
        return g->executar();
    }

    std::string arquivo(std::string_view nome = kArquivo) {
        return bytesOf(g->pasta() + QString::fromUtf8(nome.data(), nome.size()) + ".txt");
    }
    // Gives null when the run recorded nothing for the file, which differs from a file recorded
    // without rows. Do not keep the pointer across another gerar(), which replaces the generator.
    const ResultadoArquivo* resultado(std::string_view nome = kArquivo) {
        for (const auto& r : g->CdsArquivos())
            if (r.ARQUIVO == QString::fromUtf8(nome.data(), nome.size()) + ".txt") return &r;
        return nullptr;
    }
    std::vector<QString> descricoes() {
        std::vector<QString> r;
        for (const auto& e : g->logErros().linhas())
            r.push_back(e.DESCRICAO);
        return r;
    }

    // The base layout the tests start from and alter: entity code, organ and name. The first row
    // comes out as "0001234|01|GABINETE|".
    static Layout orgaos(std::string_view nome = kArquivo) {
        return Layout{
            .nome = nome,
            .consulta = "SELECT ORGAO, NOME FROM TABORGAO ORDER BY ORGAO",
            .campos = {codigoEntidade(), N("cdOrgao", 2, "ORGAO"), S("nmOrgao", 80, "NOME")}};
    }
};

} // namespace

TEST_F(Formas, AFileTheCourtDeclaresAlwaysEmptyIsCreatedWithoutRecordsNorFindings) {
    ASSERT_TRUE(gerar({Layout{.nome = kArquivo, .sempreVazio = true}}));
    EXPECT_TRUE(QFile::exists(g->pasta() + "Programa.txt"));
    EXPECT_EQ(arquivo(), "");
    ASSERT_TRUE(resultado());
    // An empty file still gets a result entry, unlike a file that was not created.
    EXPECT_EQ(resultado()->STATUS, kSemRegistros);
    EXPECT_TRUE(g->logErros().vazio());
    EXPECT_FALSE(g->existeErro());
}

TEST_F(Formas, WholeFileChecksEitherKeepTheRowsOrLeaveTheFileEmpty) {
    // One and the same finding is used for both hooks, so the difference in outcome comes from the
    // hook alone: verificacao leaves the three rows in place with status kComErros, while bloqueio
    // empties the file and reports kSemRegistros.
    auto acusa = [](Execucao&, AchadosArquivo& a) {
        a.registrar(2, QStringLiteral("Achado do arquivo."), QStringLiteral("MÓDULO TESTE"));
    };
    Layout escreve = orgaos(kArquivo);
    escreve.verificacao = acusa;
    Layout bloqueia = orgaos(kOutro);
    bloqueia.bloqueio = acusa;
    ASSERT_TRUE(gerar({escreve, bloqueia}));
    EXPECT_EQ(resultado(kArquivo)->STATUS, kComErros);
    EXPECT_EQ(resultado(kArquivo)->LINHAS, 3);
    EXPECT_EQ(resultado(kOutro)->STATUS, kSemRegistros);
    EXPECT_EQ(arquivo(kOutro), "");
    EXPECT_TRUE(g->existeErro());
    LogErros log;
    // Loaded from the disk into a new log, which proves that the findings were saved in the
    // module's file and not just held in memory.
    log.carregar(g->sessao().pastaDados + "/ERROLOG_PLA.XML");
    ASSERT_EQ(log.linhas().size(), 2u);
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Programa"));
    EXPECT_EQ(log.linhas()[0].LINHA, 2);
    EXPECT_EQ(log.linhas()[1].ARQUIVO, QStringLiteral("Acao"));
}

TEST_F(Formas, SeveralReadingsWriteOneFileWithOneRecordCount) {
    Layout l{
        .nome = kArquivo,
        .consulta = "SELECT ORGAO FROM TABORGAO WHERE ORGAO < '03' ORDER BY ORGAO",
        .campos = {N("nrSeq", 3, [](const Registro& r) { return std::to_string(r.sequencia()); }),
                   S("cdOrgao", 2, "ORGAO")},
        .maisPassos = {Passo{
            .consulta = "SELECT NOME FROM TABORGAO WHERE ORGAO = '03'",
            .campos = {N("nrSeq", 3,
                         [](const Registro& r) { return std::to_string(r.sequencia()); }),
                       S("nmOrgao", 10, "NOME")},
        }}};
    // The sequence runs on from one reading to the next: two organs take 1 and 2, and the row of
    // the second reading takes 3. The two readings may have different fields.
    ASSERT_TRUE(gerar({l}));
    EXPECT_EQ(arquivo(), "001|01|\r\n002|02|\r\n003|OBRAS|\r\n");
    EXPECT_EQ(resultado()->LINHAS, 3);
    EXPECT_EQ(resultado()->STATUS, kGerado);
}

TEST_F(Formas, AMissingPieceIsAnEmptyFieldAndTheOthersKeepTheirPlaces) {
    Layout l = orgaos();
    l.campos = {N("cdOrgao", 2, "ORGAO"),
                V("vlOpcional", 16,
                  [](const Registro& r) -> std::optional<std::string> {
                      // No value leaves nothing between the separators, whereas "10,5" is padded
                      // to 16 characters with a decimal point. The name after it is still the
                      // third field.
                      if (r.aparado("ORGAO") == "02") return std::nullopt;
                      return std::string("10,5");
                  }),
                S("nmOrgao", 5, "NOME")};
    ASSERT_TRUE(gerar({l}));
    EXPECT_EQ(arquivo(),
              "01|0000000000010.50|GABIN|\r\n02||SECRE|\r\n03|0000000000010.50|OBRAS|\r\n");
}

TEST_F(Formas, LineEndingsFieldsByYearAndRowsBuiltInMemory) {
    Layout fixo{.nome = kArquivo,
                .linhas =
                    [](Execucao&) {
                        // Rows made in memory name their columns first, and the fields look them
                        // up by those names just as they do with a query. The missing name becomes
                        // an empty field.
                        TabelaLinhas t({"EMPRESA", "IDPESSOA", "NOME"});
                        t.linha({"0", "0", std::nullopt});
                        return t;
                    },
                .campos = {N("cdEmpresa", 7, "EMPRESA"), N("idPessoa", 2, "IDPESSOA"),
                           S("nmPessoa", 80, "NOME")},
                .separadorAposUltimo = false};
    Layout porAno = orgaos(kOutro);
    // The limits are inclusive: in 2024 the field from 2025 on vanishes without leaving a
    // separator, and the one up to 2024 is written.
    porAno.campos = {N("cdOrgao", 2, "ORGAO"), desde(2025, S("nmNovo", 3, "NOME")),
                     ate(2024, S("nmAntigo", 2, "NOME"))};
    ASSERT_TRUE(gerar({fixo, porAno}));
    // The "|" at the end separates the second field from the empty third. With a separator after
    // the last field there would be two.
    EXPECT_EQ(arquivo(), "0000000|00|\r\n");
    EXPECT_EQ(arquivo(kOutro), "01|GA|\r\n02|SE|\r\n03|OB|\r\n");
}

TEST_F(Formas, TheCourtsNewFieldAppearsFromItsYear) {
    Layout porAno = orgaos();
    porAno.campos = {N("cdOrgao", 2, "ORGAO"), desde(2025, S("nmNovo", 3, "NOME"))};
    ASSERT_TRUE(gerar({porAno}, 2025));
    EXPECT_EQ(arquivo(), "01|GAB|\r\n02|SEC|\r\n03|OBR|\r\n");
}

TEST_F(Formas, APreparationStepRunsInTheFilesTransactionAndItsRowsSeeIt) {
    Layout l = orgaos();
    // The change is made through the transaction handed in, not through the connection, so the
    // rows read for the file already include it.
    l.preparo = [](Execucao&, db::Transaction& tx) {
        tx.execute("UPDATE TABORGAO SET NOME = 'RENUMERADO' WHERE ORGAO = '03'");
    };
    ASSERT_TRUE(gerar({l}));
    EXPECT_EQ(arquivo(), "0001234|01|GABINETE|\r\n0001234|02|SECRETARIA DE SA\xDA"
                         "DE|\r\n0001234|03|RENUMERADO|\r\n");
    // Read outside the run's transaction, which shows that the change was committed with the file.
    auto q = c->query("SELECT NOME FROM TABORGAO WHERE ORGAO = '03'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), "RENUMERADO");
}

TEST_F(Formas, AFileWhoseSourceIsMissingIsNotCreatedAtAll) {
    Layout l = orgaos();
    // The run is for March, so the condition is false. The run still succeeds, but there is
    // neither a file nor a result entry.
    l.quando = [](Execucao& e) { return e.contexto().mes == 12; };
    ASSERT_TRUE(gerar({l}));
    EXPECT_FALSE(QFile::exists(g->pasta() + "Programa.txt"));
    EXPECT_EQ(resultado(), nullptr);
}

// A table the clerk never entered: the finding is logged and the court receives no file, not
// even an empty one; a layout whose table is there, or that is not selected, is untouched.
TEST_F(Formas, AMissingPrerequisiteIsLoggedAndNoFileIsMade) {
    // Counts the calls, to show that the prerequisite of a layout outside the selection is not
    // even consulted.
    int chamadas = 0;
    auto falta = [&chamadas](Execucao&, AchadosArquivo& a) {
        ++chamadas;
        a.registrar(0, QStringLiteral("Cadastro não digitado!"), QStringLiteral("MÓDULO TESTE"));
    };
    Layout semCadastro = orgaos(kArquivo);
    semCadastro.requisito = falta;
    Layout comCadastro = orgaos(kOutro);
    comCadastro.requisito = [](Execucao&, AchadosArquivo&) {};
    Layout foraDaSelecao = orgaos("Orgao");
    foraDaSelecao.requisito = falta;
    // Registered directly, because gerar() would also select it.
    registro.registrar(std::move(foraDaSelecao));
    ASSERT_TRUE(gerar({semCadastro, comCadastro}));
    EXPECT_EQ(chamadas, 1);
    EXPECT_FALSE(QFile::exists(g->pasta() + "Programa.txt"));
    EXPECT_EQ(resultado(kArquivo), nullptr);
    EXPECT_TRUE(g->existeErro());
    LogErros log;
    log.carregar(g->sessao().pastaDados + "/ERROLOG_PLA.XML");
    ASSERT_EQ(log.linhas().size(), 1u);
    EXPECT_EQ(log.linhas()[0].ARQUIVO, QStringLiteral("Programa"));
    EXPECT_EQ(log.linhas()[0].LINHA, 0);
    EXPECT_EQ(log.linhas()[0].DESCRICAO, QStringLiteral("Cadastro não digitado!"));
    ASSERT_NE(resultado(kOutro), nullptr);
    EXPECT_EQ(resultado(kOutro)->STATUS, kGerado);
    EXPECT_EQ(resultado(kOutro)->LINHAS, 3);
}

TEST_F(Formas, AccentedLiteralsAndTheTendersOfTheMonthAreWhatTheySay) {
    // The run is for month 3, so the tender marked '03' is picked up and the one marked '04' is
    // left out.
    c->execute("INSERT INTO CADLIC (NUMLIC, EMPRESA, ENVIOTCE) VALUES (7, 1, '03')");
    c->execute("INSERT INTO CADLIC (NUMLIC, EMPRESA, ENVIOTCE) VALUES (8, 1, '04')");
    Layout acento = orgaos();
    // The accent is written in the query as UTF-8, while the stored name holds it as the single
    // byte \xDA; the row is found only if the query text is converted.
    acento.consulta = "SELECT ORGAO, NOME FROM TABORGAO WHERE NOME LIKE '%SAÚDE%'";
    Layout licitacoes{.nome = kOutro,
                      .consulta = std::string("SELECT NUMLIC FROM CADLIC WHERE NUMLIC IN ") +
                                  kLicitacoesDoMes,
                      .campos = {N("nrLicitacao", 3, "NUMLIC")}};
    ASSERT_TRUE(gerar({acento, licitacoes}));
    EXPECT_EQ(arquivo(), "0001234|02|SECRETARIA DE SA\xDA"
                         "DE|\r\n");
    EXPECT_EQ(arquivo(kOutro), "007|\r\n");
}

TEST_F(Formas, AValueThatCannotStandInItsFieldIsRepairedAndReported) {
    c->execute("DELETE FROM TABORGAO");
    struct Caso {
        const char* orgao;
        const char* nome;
        const char* linha;
        // A fragment that the finding must contain, or null for the row that is fine.
        const char* achado;
    } casos[] = {
        {"01", "A|B", "001|A B|", "\"|\""},  {"02", "X\x81Y", "002|X?Y|", "Windows-1252"},
        {"ab", "OK", "0ab|OK|", "numérico"}, {"-1", "OK", "0-1|OK|", "numérico"},
        {"05", "OK", "005|OK|", nullptr},
    };
    // The counter fills the column the query sorts by, so rows come out in the order of the table
    // above. That keeps single digits only: at '10' the text order would break.
    int poder = 0;
    for (const auto& k : casos)
        c->execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES (?, ?, ?)",
                   {std::to_string(++poder), std::string(k.orgao), std::string(k.nome)});
    // Text is repaired in place: the separator becomes a space, and a byte with no character in
    // Windows-1252 becomes "?". A code that is not numeric is still padded to 3 and written, "ab"
    // as "0ab" and "-1" as "0-1", but reported.
    Layout l{.nome = kArquivo,
             .consulta = "SELECT ORGAO, NOME FROM TABORGAO ORDER BY PODER",
             .campos = {N("cdOrgao", 3, "ORGAO"), S("nmOrgao", 10, "NOME")}};
    ASSERT_TRUE(gerar({l}));
    std::string esperado;
    for (const auto& k : casos)
        esperado += std::string(k.linha) + "\r\n";
    EXPECT_EQ(arquivo(), esperado);
    EXPECT_EQ(resultado()->STATUS, kComErros);
    LogErros salvo;
    salvo.carregar(g->sessao().pastaDados + "/ERROLOG_PLA.XML");
    ASSERT_EQ(salvo.linhas().size(), 4u);
    // Four findings for five rows. The loop stops before the last case, whose fragment is null.
    // The first two concern the name and the other two the code.
    for (int i = 0; i < 4; ++i) {
        const auto& e = salvo.linhas()[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.LINHA, i + 1);
        EXPECT_TRUE(e.DESCRICAO.contains(QString::fromUtf8(casos[i].achado)))
            << e.DESCRICAO.toStdString();
        EXPECT_TRUE(
            e.DESCRICAO.contains(i < 2 ? QStringLiteral("nmOrgao") : QStringLiteral("cdOrgao")))
            << e.DESCRICAO.toStdString();
    }
}

// ------------------------------------------------------------------ sent marks

namespace {

// Adds the sent column to the organs table. Existing rows get null in it, which counts as not
// sent.
struct Marcas : Formas {
    void SetUp() override {
        Formas::SetUp();
        c->execute("ALTER TABLE TABORGAO ADD ENVIADO_TCE VARCHAR(1)");
    }
    Layout marcado() {
        Layout l = orgaos();
        // Without COALESCE a null mark would compare as unknown and the row would never be
        // selected.
        l.consulta = "SELECT ORGAO, NOME FROM TABORGAO"
                     " WHERE COALESCE(ENVIADO_TCE, 'N') <> 'S' ORDER BY ORGAO";
        // Names the table to mark and the columns that identify a written row in it; the query has
        // to return those columns.
        l.marca = {.tabela = "TABORGAO", .chaves = {"ORGAO"}};
        return l;
    }
    // Counted through the fixture's connection after the run, so it reflects what the run left in
    // the database.
    long long marcados() {
        auto q = c->query("SELECT COUNT(*) FROM TABORGAO WHERE ENVIADO_TCE = 'S'");
        q.next();
        return q.integer(0);
    }
};

} // namespace

TEST_F(Marcas, AreCommittedWhenTheFileIsCompleteEvenWithFindings) {
    Layout l = marcado();
    // A finding on a row does not keep it from being written or marked: all three marks are
    // expected.
    l.validarLinha = [](const Registro& r, Achados& a) {
        if (r.aparado("ORGAO") == "02") a.registrar("achado", "onde");
    };
    ASSERT_TRUE(gerar({l}));
    EXPECT_EQ(resultado()->STATUS, kComErros);
    EXPECT_EQ(marcados(), 3);
}

TEST_F(Marcas, AreRolledBackWhenTheFileIsCancelled) {
    // Stops the run after two of the three rows. Their lines stay in the file, but the marks
    // belong to the file's transaction and vanish with it.
    progresso.apos = 2;
    EXPECT_FALSE(gerar({marcado()}));
    EXPECT_EQ(resultado()->STATUS, kInterrompido);
    EXPECT_EQ(marcados(), 0);
    EXPECT_TRUE(g->existeErro());
    // The complete lines stay; the next run writes the same rows again.
    EXPECT_EQ(arquivo(), "0001234|01|GABINETE|\r\n0001234|02|SECRETARIA DE SA\xDA"
                         "DE|\r\n");
}

TEST_F(Marcas, AreRolledBackWhenTheRunFailsInTheFile) {
    Layout l = marcado();
    // Text that is not a value fails the run in a V field, whereas an N field would write it and
    // report it. The third row is the bad one, so two rows have been processed before the failure.
    l.campos = {N("cdOrgao", 2, "ORGAO"), V("vlNome", 4, [](const Registro& r) {
                    return r.aparado("ORGAO") == "03" ? std::string("x") : std::string("1");
                })};
    EXPECT_THROW(gerar({l}), GeracaoError);
    EXPECT_EQ(resultado()->STATUS, kInterrompido);
    EXPECT_EQ(marcados(), 0);
    // The module's log says where the run stopped, in place of any older one.
    LogErros salvo;
    // The log holds the stopping point alone, and it names the field at fault.
    salvo.carregar(g->sessao().pastaDados + "/ERROLOG_PLA.XML");
    ASSERT_EQ(salvo.linhas().size(), 1u);
    EXPECT_TRUE(salvo.linhas()[0].DESCRICAO.contains(QStringLiteral("vlNome")));
}

TEST_F(Marcas, AFullDiskCutsTheFileBackToItsLastCompleteLineAndMarksNothing) {
    // Room for the first line and part of the second.
    ArquivoTexto::simularDiscoCheio(std::uint64_t{30});
    EXPECT_THROW(gerar({marcado()}), GeracaoError);
    // The limit is set on the class and not on one writer, so it must be lifted here or files of
    // later tests would fail as well.
    ArquivoTexto::simularDiscoCheio(std::nullopt);
    EXPECT_EQ(arquivo(), "");
    // A full disk is reported as kComErros, unlike a bad value or a cancel, which leave
    // kInterrompido.
    EXPECT_EQ(resultado()->STATUS, kComErros);
    EXPECT_EQ(resultado()->LINHAS, 0);
    EXPECT_EQ(marcados(), 0);
}

TEST_F(Marcas, ARowWrittenTwiceIsNeverLostAfterAFailedRun) {
    ArquivoTexto::simularDiscoCheio(std::uint64_t{30});
    EXPECT_THROW(gerar({marcado()}), GeracaoError);
    ArquivoTexto::simularDiscoCheio(std::nullopt);
    // gerar() registers the layout again, so it needs an empty registry to avoid a second entry of
    // the same name.
    registro = RegistroLayouts();
    ASSERT_TRUE(gerar({marcado()}));
    // The failed run marked nothing, so the query still selects all three rows.
    EXPECT_EQ(resultado()->LINHAS, 3);
    EXPECT_EQ(marcados(), 3);
}

// ------------------------------------------------------------------ one view of the month

TEST_F(Formas, EveryFileOfTheRunSeesTheDataAsItStoodWhenTheRunStarted) {
    // "Programa" runs before "Acao"; what it commits meanwhile is not seen by the later file.
    Layout primeiro = orgaos(kArquivo);
    // The first file sees its own change in its rows, while the second still reads GABINETE, even
    // though the change was made before it ran.
    primeiro.preparo = [](Execucao&, db::Transaction& tx) {
        tx.execute("UPDATE TABORGAO SET NOME = 'MUDOU' WHERE ORGAO = '01'");
    };
    ASSERT_TRUE(gerar({primeiro, orgaos(kOutro)}));
    EXPECT_NE(arquivo(kArquivo).find("|MUDOU|"), std::string::npos);
    EXPECT_NE(arquivo(kOutro).find("|GABINETE|"), std::string::npos);
}

// ------------------------------------------------------------------ checks without a file

TEST_F(Formas, ALayoutsChecksRunWithoutWritingNorMarking) {
    // Added here because the test uses the plain fixture, yet needs the column to prove that no
    // mark is set.
    c->execute("ALTER TABLE TABORGAO ADD ENVIADO_TCE VARCHAR(1)");
    Layout l = orgaos();
    l.marca = {.tabela = "TABORGAO", .chaves = {"ORGAO"}};
    l.campos = {N("cdOrgao", 2, "ORGAO"), S("nmOrgao", 80, "NOME")};
    l.validarLinha = [](const Registro& r, Achados& a) {
        if (r.aparado("ORGAO") == "03") a.registrar("Órgão 03.", "MÓDULO TESTE");
    };
    // Gives the first row a separator inside its name, the same kind of value that is repaired and
    // reported when a file is written.
    c->execute("UPDATE TABORGAO SET NOME = 'A|B' WHERE ORGAO = '01'");
    // No generator is involved and no data folder is set: the checks need just the connection, and
    // the year comes from the context.
    Sessao s;
    s.conexao = c;
    LogErros log;
    std::atomic<int> parar{0};
    const ContextoRemessa contexto{"0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
    Execucao e(s, contexto, log, progresso, parar);
    // True means that the check ran to its end, not that nothing was found: two findings follow.
    EXPECT_TRUE(verificarLayout(l, e));
    ASSERT_EQ(log.linhas().size(), 2u);
    EXPECT_EQ(log.linhas()[0].LINHA, 1); // the separator inside the name
    EXPECT_EQ(log.linhas()[1].DESCRICAO, QStringLiteral("Órgão 03."));
    auto q = c->query("SELECT COUNT(*) FROM TABORGAO WHERE ENVIADO_TCE = 'S'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 0);
    // The output folder must not even be created.
    EXPECT_FALSE(QDir(QString::fromStdString(out.file("saida"))).exists());

    // A missing prerequisite is the only finding: there is nothing to read the rows against.
    LogErros semCadastro;
    // A second run with its own log, so the two findings above do not mix with the new one.
    Execucao e2(s, contexto, semCadastro, progresso, parar);
    l.requisito = [](Execucao&, AchadosArquivo& a) {
        a.registrar(0, QStringLiteral("Cadastro não digitado!"), QStringLiteral("MÓDULO TESTE"));
    };
    EXPECT_TRUE(verificarLayout(l, e2));
    ASSERT_EQ(semCadastro.linhas().size(), 1u);
    EXPECT_EQ(semCadastro.linhas()[0].DESCRICAO, QStringLiteral("Cadastro não digitado!"));
}

TEST_F(Marcas, ManyRowsAndCompositeKeysAreMarkedExactly) {
    c->execute("DELETE FROM TABORGAO");
    // 2,345 rows: more than two statements' worth; keys made of power and organ.
    c->execute("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2345) DO BEGIN"
               " INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES (:I / 100, MOD(:I, 100), 'X');"
               " I = I + 1; END END");
    // Shares organ '1' with many of the rows to be sent but has another power. Marking by organ
    // alone would reach it and give 2,346 marks.
    c->execute(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME, ENVIADO_TCE) VALUES ('99', '1', 'Y', 'N')");
    Layout l = marcado();
    // The rows are chosen by name, which leaves the extra row out of the file.
    l.consulta = "SELECT PODER, ORGAO, NOME FROM TABORGAO WHERE NOME = 'X'";
    l.campos = {S("cdPoder", 2, "PODER"), S("cdOrgao", 2, "ORGAO")};
    // Neither column identifies a row alone: number 2344 becomes power 23 and organ 44, and both
    // values recur in other rows.
    l.marca = {.tabela = "TABORGAO", .chaves = {"PODER", "ORGAO"}};
    ASSERT_TRUE(gerar({l}));
    EXPECT_EQ(resultado()->LINHAS, 2345);
    EXPECT_EQ(marcados(), 2345);
}

TEST_F(Formas, LinesMayComeFromAStoredProcedureWithTheRunsValuesBound) {
    // The procedure returns its argument in the name column, so the value bound to it becomes
    // visible in the file.
    c->execute("CREATE PROCEDURE SP_ORGAOS (ENT VARCHAR(7)) RETURNS (ORGAO VARCHAR(2),"
               " NOME VARCHAR(80)) AS BEGIN FOR SELECT ORGAO, :ENT FROM TABORGAO"
               " WHERE ORGAO <> '02' ORDER BY ORGAO INTO :ORGAO, :NOME DO SUSPEND; END");
    Layout l = orgaos();
    // The parameter is filled from the run's context without the layout supplying it: the entity
    // code 0001234 shows up as the name of each row.
    l.consulta = "SELECT ORGAO, NOME FROM SP_ORGAOS(:ENTIDADE)";
    ASSERT_TRUE(gerar({l}));
    EXPECT_EQ(arquivo(), "0001234|01|0001234|\r\n0001234|03|0001234|\r\n");
}
