/*
 * Checks what the program tells the database about its session. TLogDB sends each value through
 * the procedure SET_CONTEXTO, and the tests read it back on the same connection, because Firebird
 * keeps USER_SESSION variables per attachment. Later tests start the main connection from a
 * temporary KOLV.INI and check that the log is switched off and that a database without the
 * procedure still opens.
 */
#include "dbsession/logdb.h"
#include "dbsession/sessaoprincipal.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kavro;
using namespace kavro::dbsession;
using kavro::test::TestDatabase;

namespace {

// What SET_CONTEXTO kept for this attachment; "<null>" when it kept nothing.
std::string guardado(db::Connection& c, const std::string& nome) {
    auto r = c.query("SELECT RDB$GET_CONTEXT('USER_SESSION', ?) FROM RDB$DATABASE", {nome});
    // Distinct markers keep a missing row, a NULL and a stored empty text apart in the failure
    // message.
    if (!r.next()) return "<sem linha>";
    return r.isNull(0) ? "<null>" : r.text(0);
}

DadosSessao dados(std::string caminho) {
    DadosSessao d;
    d.caminhoPrograma = std::move(caminho);
    d.versaoPrograma = "2024.1.0.0";
    d.nomeComputador = "ESTACAO01";
    d.enderecoIp = "10.0.0.7";
    // The blanks are deliberate: the stored value is expected without them.
    d.tipoConexao = " SERVIDOR ";
    d.usuarioSO = "maria";
    return d;
}

// The connection comes from the database object, so it is declared after it.
struct SessionLog : ::testing::Test {
    TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
};

} // namespace

TEST_F(SessionLog, TheSessionIdentityReachesTheDatabaseIntact) {
    // The name is what follows the last slash or backslash. The web flag is "S" for a path that
    // starts with two backslashes or names a .dll, and "N" for the others; an empty path gives an
    // empty name.
    struct Case {
        std::string caminho, web, nome;
    } cases[] = {
        // A folder with an apostrophe travels bound, the quote as it is.
        {"C:\\Contabilidade d'Oeste\\kavro.exe", "N", "kavro.exe"},
        {"/opt/o'neil/kavro", "N", "kavro"},
        {"\\\\SERVIDOR\\kolv\\kavro.exe", "S", "kavro.exe"},
        {"C:\\kolv\\kavroweb.dll", "S", "kavroweb.dll"},
        {"", "N", ""},
    };
    for (const auto& k : cases) {
        // The cases share one attachment, so each call must overwrite what the case before it
        // stored.
        TLogDB::criar(c, dados(k.caminho))->iniciaLog();
        EXPECT_EQ(guardado(*c, "SESSION_WEB"), k.web) << k.caminho;
        EXPECT_EQ(guardado(*c, "SESSION_PROCESSO_CAM"), k.caminho);
        EXPECT_EQ(guardado(*c, "SESSION_PROCESSO_NOME"), k.nome) << k.caminho;
    }
    EXPECT_EQ(guardado(*c, "SESSION_PROCESSO_VRS"), "2024.1.0.0");
    EXPECT_EQ(guardado(*c, "SESSION_COMPUTADOR"), "ESTACAO01 (10.0.0.7)");
    EXPECT_EQ(guardado(*c, "SESSION_TIPOCNX"), "SERVIDOR");
    EXPECT_EQ(guardado(*c, "SESSION_USER_SO"), "maria");
    const std::string servidor = guardado(*c, "SESSION_CONECTADO_FB");
    EXPECT_FALSE(servidor.empty());
    EXPECT_NE(servidor, "<null>");
    // The value is expected to begin with a digit, as a version number does.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(servidor[0]))) << servidor;
}

TEST_F(SessionLog, ExcludedTablesAreSentAsOneOrderedList) {
    auto log = TLogDB::criar(c);
    // Names are trimmed and joined with semicolons in the order added. The object remembers them,
    // so the later DETALHAMENTO extends the list and does not replace it.
    log->addTabelaIgnoraLog("PLANO_CONTAS").addTabelaIgnoraLog(" FONTE ");
    EXPECT_EQ(guardado(*c, "SESSION_EXCEPT_TABLES"), "PLANO_CONTAS;FONTE");
    log->addTabelaIgnoraLog("DETALHAMENTO");
    EXPECT_EQ(guardado(*c, "SESSION_EXCEPT_TABLES"), "PLANO_CONTAS;FONTE;DETALHAMENTO");

    // An empty name on a new object clears the list.
    TLogDB::criar(c)->addTabelaIgnoraLog("");
    // Cleared means stored as empty text, not left without a value.
    EXPECT_EQ(guardado(*c, "SESSION_EXCEPT_TABLES"), "");
}

TEST_F(SessionLog, SwitchesAndSuiteUserAreStored) {
    auto log = TLogDB::criar(c);
    log->logLigado();
    EXPECT_EQ(guardado(*c, "SESSION_LOG"), "S");
    // The setters return the object, so they can be chained. The apostrophe and the Windows-1252
    // bytes must arrive unchanged.
    log->logDesligado().logNomeUsuarioKOLV("JO\xC3O D'\xC1VILA").logCpfUsuarioKOLV("123");
    EXPECT_EQ(guardado(*c, "SESSION_LOG"), "N");
    EXPECT_EQ(guardado(*c, "SESSION_USER"), "JO\xC3O D'\xC1VILA");
    EXPECT_EQ(guardado(*c, "SESSION_CPF"), "123");
}

TEST_F(SessionLog, RefusesAMissingConnectionAndReportsDatabaseErrors) {
    try {
        // The connection is checked on creation, before any value is sent.
        TLogDB::criar(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Obrigado informar a conexão!!!");
    }
    // Without the procedure the call must fail at the server, and TLogDB passes that error on to
    // its caller.
    c->execute("DROP PROCEDURE SET_CONTEXTO");
    EXPECT_THROW(TLogDB::criar(c)->logLigado(), db::DbError);
}

TEST(SessionValues, ComputerAndUserFallBackAsTheSuiteExpects) {
    EXPECT_EQ(computador("PC", "192.168.0.2"), "PC (192.168.0.2)");
    EXPECT_EQ(computador("PC", ""), "PC");
    EXPECT_EQ(computador("", "192.168.0.2"), "192.168.0.2");
    EXPECT_EQ(usuarioSOOuDesconhecido("joao"), "joao");
    // Twenty characters is the longest name kept; with 21 it is replaced as a whole, not cut.
    EXPECT_EQ(usuarioSOOuDesconhecido(std::string(20, 'a')), std::string(20, 'a'));
    EXPECT_EQ(usuarioSOOuDesconhecido(std::string(21, 'a')), "Unknown");
    EXPECT_EQ(usuarioSOOuDesconhecido(""), "Unknown");
}

TEST(SessionValues, TheInstallationKindDefaultsToTerminal) {
    EXPECT_EQ(DadosSessao::doSistema(QString()).tipoConexao, "TERMINAL");
    EXPECT_EQ(DadosSessao::doSistema(QStringLiteral("SERVIDOR")).tipoConexao, "SERVIDOR");
}

namespace {

// A configuration whose main database is a fresh copy; 'preparar' runs on it first.
struct MainSession {
    TestDatabase base;
    std::filesystem::path ini;

    explicit MainSession(const std::function<void(db::Connection&)>& preparar = {}) {
        if (preparar) preparar(*base.connection());
        // Lets go of the database file before it is moved to its new place.
        base.disconnect();
        const auto dir = base.dir().path();
        // The folder and file name carry the year, so they must agree with Ano=2024 in the file
        // written below.
        std::filesystem::create_directories(dir / "ARQ2024");
        std::filesystem::rename(base.path(), dir / "ARQ2024" / "KOLV2024.FDB");
        ini = dir / "KOLV.INI";
        // Binary mode writes the \r\n pairs exactly as given.
        std::ofstream out(ini, std::ios::binary);
        out << "[KOLV]\r\nAno=2024\r\nServidor=\r\nSO_Servidor=LINUX\r\nTipo=SERVIDOR\r\n"
            << "Caminho_Base_Dados=" << dir.string() << "/\r\n"
            << "Diretorio_Servidor=" << dir.string() << "/\r\n"
            << "\r\n[KAVRO2013]\r\nUsuario=SYSDBA\r\n";
    }
    QString iniPath() const { return QString::fromStdString(ini.string()); }
};

} // namespace

TEST(MainConnection, StartingTheProgramSwitchesTheSessionLogOff) {
    // Declared before the data module, so the files outlive the connection that uses them.
    MainSession sessao;
    auto dm = abrirTDM(sessao.iniPath());
    auto& c = *dm->Conexao();
    EXPECT_EQ(guardado(c, "SESSION_LOG"), "N");
    EXPECT_EQ(guardado(c, "SESSION_TIPOCNX"), "SERVIDOR");
    EXPECT_EQ(guardado(c, "SESSION_PROCESSO_VRS"), KAVRO_VERSION);
    EXPECT_NE(guardado(c, "SESSION_USER_SO"), "<null>");
}

TEST(MainConnection, ASuiteWithoutTheProcedureStillOpens) {
    // The procedure is dropped before the file is moved, through the test's own connection.
    MainSession sessao([](db::Connection& c) { c.execute("DROP PROCEDURE SET_CONTEXTO"); });
    std::unique_ptr<TDM> dm;
    // Unlike a direct TLogDB call, which throws here, starting the program must tolerate the
    // missing procedure.
    ASSERT_NO_THROW(dm = abrirTDM(sessao.iniPath()));
    EXPECT_TRUE(dm->Conexao()->isOpen());
}
