/*
 * Checks how the suite finds its KOLV.INI, reads and writes it, and turns its entries into
 * database locations and folders. The path tests build an IniFile in memory with kolv(), wrap it
 * in SuiteConfig and compare the resulting text, so the servers and drives named there need not
 * exist. Tests that need real files work inside a TempDir. The TerminalServer fixture adds a
 * program folder and an application data location to that, to check which configuration file a
 * user gets and when a private copy is made.
 */
#include "shell/configerror.h"
#include "shell/configlocator.h"
#include "shell/inifile.h"
#include "shell/pathresolver.h"
#include "shell/suiteconfig.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <sstream>
#include <string>

using namespace kavro;
using kavro::test::TempDir;

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Binary mode keeps the bytes as given. In text mode Windows would turn each LF into CR LF and
// spoil the byte comparisons made with readFile().
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Section "KOLV" with the given "key=value" lines ("|" between lines), ended by CR LF.
IniFile kolv(const std::string& entries) {
    std::string text = "[KOLV]\r\n";
    std::stringstream in(entries);
    // "Ano=2024|Servidor=srv" becomes two lines under [KOLV]. A value therefore cannot contain "|"
    // itself.
    for (std::string line; std::getline(in, line, '|');)
        text += line + "\r\n";
    return IniFile::fromBytes(QByteArray::fromStdString(text));
}

// Names with a SuiteConfig method of their own are answered by it; other text is taken as a path
// code such as "B", "BA3" or "TD". Codes go through resolvePath() rather than
// SuiteConfig::resolve(), because resolve() creates the "TD" folder on disk and the rows below
// name drives and shares that the test machine does not have.
std::string locate(const IniFile& ini, const std::string& what) {
    const SuiteConfig config(ini);
    if (what == "Conexao") return config.mainDatabase().toStdString();
    if (what == "ConexaoAnt") return config.previousDatabase().toStdString();
    if (what == "ConexaoPCASP") return config.pcaspDatabase().toStdString();
    if (what == "VarLocalServidor") return config.varLocalServidor().toStdString();
    return resolvePath(config.paths(), q(what)).toStdString();
}

} // namespace

TEST(PathCodes, ResolveServerAndLocalLocations) {
    // A non-empty Servidor selects server mode, which puts "servidor:" in front of database
    // locations. Without it, or with it empty, the same folders come back as plain paths.
    const std::string server = "Ano=2024|Servidor=servidor|Caminho_Base_Dados=C:\\KOLV_8\\CIDADE\\";
    // SO_Servidor changes only the separators that the code adds. The configured folder keeps its
    // backslashes, which is why mixed results such as "CIDADE\ARQ2024/" are expected below.
    const std::string unixServer = server + "|SO_Servidor=LINUX";
    const std::string local = "Ano=2024|Caminho_Base_Dados=C:\\KOLV_8\\CIDADE\\";
    const std::string localUnix = "Ano=2024|Caminho_Base_Dados=/srv/kolv_8/cidade/";
    // Diretorio_Servidor is the server's folder as a workstation sees it. It feeds "D" and "TD",
    // while database locations keep using Caminho_Base_Dados.
    const std::string stations = server + "|Diretorio_Servidor=\\\\SRV\\kolv_8\\CIDADE\\";
    // One lookup: ini is in the form kolv() takes, what is a name or code for locate(), and
    // expected is the complete resulting text.
    struct Row {
        std::string ini, what, expected;
    } rows[] = {
        // Server mode: the server's separator inside database locations.
        {server, "B", "servidor:C:\\KOLV_8\\CIDADE\\ARQ2024\\"},
        {server, "Conexao", "servidor:C:\\KOLV_8\\CIDADE\\ARQ2024\\KOLV2024.FDB"},
        {server, "ConexaoAnt", "servidor:C:\\KOLV_8\\CIDADE\\ARQ2023\\KOLV2023.FDB"},
        {server, "BA3", "servidor:C:\\KOLV_8\\CIDADE\\ARQ2021\\"},
        {unixServer, "B", "servidor:C:\\KOLV_8\\CIDADE\\ARQ2024/"},
        {"Ano=2024|Servidor=srv|SO_Servidor=linux|Caminho_Base_Dados=/opt/kolv_8/cidade/",
         "ConexaoAnt", "srv:/opt/kolv_8/cidade/ARQ2023/KOLV2023.FDB"},
        {"Ano=2024|Servidor=srv|SO_Servidor=LINUX|Caminho_Base_Dados=/opt/kolv_8/cidade/",
         "ConexaoPCASP", "srv:/opt/kolv_8/TABDEF/TCE_PCASP.FDB"},
        // Table definitions: server and path default to the main ones, path cut after KOLV_8.
        {server, "TB", "servidor:C:\\KOLV_8\\TABDEF\\"},
        {server + "|ServidorTABDEF=", "ConexaoPCASP", "servidor:C:\\KOLV_8\\TABDEF\\TCE_PCASP.FDB"},
        {server + "|ServidorTABDEF=tabs|Caminho_Base_Dados_TABDEF=E:\\Tab", "TB",
         "tabs:E:\\Tab\\TABDEF\\"},
        {server + "|Caminho_Base_Dados_TABDEF=E:\\kolv_8\\Tab\\", "TB",
         "servidor:E:\\kolv_8\\Tab\\TABDEF\\"},
        {unixServer, "TB", "servidor:C:\\KOLV_8/TABDEF/"},
        // Workstation folders in server mode.
        {stations, "D", "\\\\SRV\\kolv_8\\CIDADE\\ARQ2024\\"},
        {stations, "TD", "\\\\SRV\\KOLV_8\\TABDEF\\"},
        {stations + "|Diretorio_Servidor_TABDEF=Z:\\TABS\\", "TD", "Z:\\TABS\\TABDEF\\"},
        {server + "|Diretorio_Servidor=/mnt/kolv_8/cidade/", "TD", "/mnt/kolv_8/TABDEF/"},
        {server, "VarLocalServidor", "C:\\KOLV_8\\KAVRO2014\\"},
        {server + "|Diretorio_Servidor=/home/ana/KOLV_8/", "VarLocalServidor",
         "/home/ana/KOLV_8/KAVRO2014/"},
        // Local mode: plain paths.
        {local, "Conexao", "C:\\KOLV_8\\CIDADE\\ARQ2024\\KOLV2024.FDB"},
        {local, "ConexaoAnt", "C:\\KOLV_8\\CIDADE\\ARQ2023\\KOLV2023.FDB"},
        {local, "BA2", "C:\\KOLV_8\\CIDADE\\ARQ2022\\"},
        {local, "D", "C:\\KOLV_8\\CIDADE\\ARQ2024\\"},
        {local, "TB", "C:\\KOLV_8\\TABDEF\\"},
        {local, "TD", "C:\\KOLV_8\\TABDEF\\"},
        {local + "|SO_Servidor=LINUX", "B", "C:\\KOLV_8\\CIDADE\\ARQ2024/"},
        {"Ano=2024|Caminho_Base_Dados=D:\\dados\\kolv_8\\cidade\\", "TD",
         "D:\\dados\\KOLV_8\\TABDEF\\"},
        {"Ano=2024|Caminho_Base_Dados=E:\\BASES\\CIDADE\\", "TB", "E:\\BASES\\CIDADE\\TABDEF\\"},
        {"Ano=2024|Servidor=|ServidorTABDEF=tabs|Caminho_Base_Dados=E:\\B\\", "TB",
         "E:\\B\\TABDEF\\"},
        // Local mode on a Unix file system: "/" throughout, the folder's own spelling kept.
        {localUnix, "Conexao", "/srv/kolv_8/cidade/ARQ2024/KOLV2024.FDB"},
        {localUnix, "ConexaoAnt", "/srv/kolv_8/cidade/ARQ2023/KOLV2023.FDB"},
        {localUnix, "D", "/srv/kolv_8/cidade/ARQ2024/"},
        {localUnix, "ConexaoPCASP", "/srv/kolv_8/TABDEF/TCE_PCASP.FDB"},
        // Section and key names in any case.
        {"ano=2024|SERVIDOR=srv|caminho_base_dados=C:\\kolv_8\\X\\", "ConexaoPCASP",
         "srv:C:\\KOLV_8\\TABDEF\\TCE_PCASP.FDB"},
    };
    // Two rules explain most of the rows. The year is computed: with Ano=2024, "BA3" gives 2024 -
    // 3 = ARQ2021 and ConexaoAnt uses 2023 in both folder and file name. For table definitions the
    // main path is cut after its KOLV_8 folder, found in any case: "D:\dados\kolv_8\cidade\"
    // becomes "D:\dados\KOLV_8\" plus "TABDEF\". A path without that folder is kept whole, as
    // "E:\BASES\CIDADE\TABDEF\" shows. A failure prints the code and the entries, since the loop
    // gives no row number.
    for (const Row& row : rows)
        EXPECT_EQ(locate(kolv(row.ini), row.what), row.expected) << row.what << " of " << row.ini;
}

TEST(PathCodes, UnknownCodeIsAnError) {
    const IniFile ini = kolv("Ano=2024|Caminho_Base_Dados=/a/");
    // "BA" may be followed by a count of years, so "BAX" and "BA-1" check that the suffix must be
    // a plain number. The entries themselves are complete, which leaves the code as the only cause
    // of the error.
    for (const char* code : {"X", "BAX", "BA-1", ""})
        EXPECT_THROW(resolvePath(SuiteConfig(ini).paths(), q(code)), ConfigError) << code;
}

TEST(PathCodes, NonNumericYearFailsThePreviousExercise) {
    // "20 24" and "2024a" start with digits, so they would slip through a parser that stops at the
    // first bad character. The whole text has to be a number.
    for (const char* ano : {"abc", "", "20 24", "2024a"}) {
        const SuiteConfig config(kolv(std::string("Ano=") + ano + "|Caminho_Base_Dados=C:\\K\\"));
        try {
            config.previousDatabase();
            // Records the failure without leaving the loop, so the remaining years are still
            // tried.
            ADD_FAILURE() << "no error for Ano=" << ano;
        } catch (const ConfigError& e) {
            // The offending text is quoted in the message, so an empty Ano shows up as ''.
            EXPECT_EQ(e.message(), QStringLiteral("\"Ano\" inválido no KOLV.INI: '") + ano + "'");
        }
        EXPECT_THROW(config.year(), ConfigError);
        // "BA" needs the year before Ano, so it fails for the same reason as previousDatabase().
        EXPECT_THROW(config.resolve("BA"), ConfigError);
        // The current exercise takes "Ano" as text, as the suite does.
        EXPECT_NO_THROW(config.mainDatabase());
    }
    EXPECT_EQ(SuiteConfig(kolv("Ano=2024")).year(), 2024);
}

TEST(PathCodes, TableDefinitionFolderIsCreatedWhenMissing) {
    TempDir dir;
    const std::string base = dir.file("Kolv_8");
    // In server mode "TD" follows Diretorio_Servidor_TABDEF. The path is cut after Kolv_8, which
    // drops CIDADE, and a path with "/" keeps the folder's own capitals. Rewriting them to KOLV_8
    // would create a second folder on a case-sensitive file system.
    const SuiteConfig config(
        kolv("Ano=2024|Servidor=srv|Diretorio_Servidor_TABDEF=" + base + "/CIDADE/"));
    const QString folder = config.resolve("TD");
    EXPECT_EQ(folder.toStdString(), base + "/TABDEF/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(config.resolve("TD"), folder); // an existing folder is fine
}

TEST(PathCodes, TableDefinitionFolderThatCannotBeCreatedIsAnError) {
    TempDir dir;
    // A plain file takes the place of the parent folder, so creating TABDEF beneath it has to
    // fail.
    writeFile(dir.file("KOLV_8"), "a file where the folder should be");
    const std::string blocked = dir.file("KOLV_8") + "/CIDADE/";
    const std::string windows = "\\\\SRV\\KOLV_8\\";
    for (const std::string& configured : {blocked, windows}) {
        // Where the separator is a backslash, the second path names a network share and the
        // outcome would depend on the machine, so it is skipped. Elsewhere a backslash is an
        // ordinary character in a file name, and resolve() has to refuse the path instead of
        // creating an oddly named folder.
        if (QDir::separator() == '\\' && configured == windows) continue;
        const SuiteConfig config(
            kolv("Ano=2024|Servidor=srv|Diretorio_Servidor_TABDEF=" + configured));
        // resolvePath() only computes the text and does not touch the disk, so it can supply the
        // path that the error message must name.
        const QString expected = resolvePath(config.paths(), "TD");
        try {
            config.resolve("TD");
            ADD_FAILURE() << "no error for " << configured;
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não é possível criar o diretório: ") + expected);
        }
    }
}

TEST(ConnectionSettings, DefaultsAndOverrides) {
    // kolv() writes only a [KOLV] section. The user and password are read from the other section
    // used below, so both fall back to their defaults here.
    const ConnectionSettings defaults = ConnectionSettings::fromIni(kolv("Ano=2024"));
    EXPECT_EQ(defaults.user, "NRXKOLV8");
    EXPECT_EQ(defaults.password, "wqzt");
    const ConnectionSettings set = ConnectionSettings::fromIni(
        IniFile::fromBytes("[kavro2013]\r\nUSUARIO=OUTRO\r\nsenha=segredo\r\n"));
    EXPECT_EQ(set.user, "OUTRO");
    EXPECT_EQ(set.password, "segredo");
}

TEST(IniFileRead, NamesIgnoreCaseAndValuesAreWindows1252) {
    // The lines cover one parsing rule each: a comment, an entry before the first section, blanks
    // around names and values, an empty value, quotes, a repeated key, a line without "=", a
    // section repeated under other capitals, plain LF endings and a last line with no ending.
    // Accented letters are single Windows-1252 bytes, so \xC3 alone must be read as "Ã".
    const IniFile ini =
        IniFile::fromBytes(QByteArray("; comment=ignored\r\n"
                                      "orphan=before any section\r\n"
                                      "[Kolv]\r\n"
                                      "  Municipio =  S\xC3O JO\xC3O DA CONCEI\xC7\xC3O  \r\n"
                                      "Vazio=\r\n"
                                      "Quoted=\"C:\\Program Files\\\"\r\n"
                                      "Repeated=first\r\n"
                                      "Repeated=second\r\n"
                                      "no equals sign\r\n"
                                      "[ outra ]\n"
                                      "Municipio=outro\n"
                                      "[KOLV]\n"
                                      "Later=ignored, only the first section of a name counts\n"
                                      "[KAVRO2013]\n"
                                      "Last=no line ending"));
    EXPECT_EQ(ini.readString("KOLV", "MUNICIPIO"), QStringLiteral("SÃO JOÃO DA CONCEIÇÃO"));
    EXPECT_EQ(ini.readString("kolv", "municipio"), QStringLiteral("SÃO JOÃO DA CONCEIÇÃO"));
    EXPECT_EQ(ini.readString("OUTRA", "Municipio"), "outro");
    EXPECT_TRUE(ini.contains("KOLV", "vazio"));
    // A key that is present but empty returns its empty value. The default is used only when the
    // key is absent, as the "Absent" lookup shows.
    EXPECT_EQ(ini.readString("KOLV", "Vazio", "default"), "");
    EXPECT_FALSE(ini.contains("KOLV", "Absent"));
    EXPECT_EQ(ini.readString("KOLV", "Absent", "default"), "default");
    // The surrounding quotes are removed, and the backslash before the closing one is not treated
    // as an escape.
    EXPECT_EQ(ini.readString("KOLV", "Quoted"), "C:\\Program Files\\");
    EXPECT_EQ(ini.readString("KOLV", "Repeated"), "first");
    EXPECT_FALSE(ini.contains("KOLV", "comment"));
    EXPECT_FALSE(ini.contains("KOLV", "orphan"));
    EXPECT_FALSE(ini.contains("KOLV", "Later"));
    // Municipio exists in two other sections, so this shows that a lookup stays within the section
    // it names.
    EXPECT_FALSE(ini.contains("KAVRO2013", "Municipio"));
    EXPECT_EQ(ini.readString("KAVRO2013", "Last"), "no line ending");
}

TEST(IniFileRead, MissingFileNamesTheFile) {
    TempDir dir;
    const QString path = q(dir.file("KOLV.INI"));
    try {
        IniFile::open(path);
        FAIL() << "no error";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo de configuração não encontrado: ") + path);
    }
    // A folder where the file should be cannot be read.
    QDir().mkpath(path);
    EXPECT_THROW(IniFile::open(path), ConfigError);
}

TEST(IniFileWrite, ChangesOnlyTheKeyAndKeepsEverythingElse) {
    TempDir dir;
    const std::string path = dir.file("KOLV.INI");
    // The text deliberately ends without a line break. Appending a section later must first finish
    // the "X=1" line, or "[NOVA]" would be glued to it.
    writeFile(path, "; suite settings\r\n"
                    "[KOLV]\r\n"
                    "Ano=2024\r\n"
                    "\r\n"
                    "[KAVRO2013]\r\n"
                    "PastaCaminho=C:\\OLD\\\r\n"
                    "BLOCO_NOTAS=S\r\n"
                    "\r\n"
                    "[OUTRO]\r\n"
                    "X=1");
    IniFile ini = IniFile::open(q(path));
    // The key is matched in any case, but the spelling already in the file, PastaCaminho, stays.
    // The value is stored as Windows-1252, so "Ç" and "Ã" become the bytes C7 and C3.
    ini.writeString("kavro2013", "PASTACAMINHO", QStringLiteral("C:\\REMESSA\\AÇÃO\\"));
    // A new key goes after the section's last entry and before the blank line, so the gap between
    // sections survives.
    ini.writeString("KAVRO2013", "PASTAAUTOMATICA", "S");
    // An unknown section is added at the end of the file together with its first key.
    ini.writeString("NOVA", "Chave", "valor");
    // Comparing raw bytes shows that each writeString() has already reached the disk, with no
    // separate save, and that untouched lines and their CR LF endings are preserved.
    EXPECT_EQ(readFile(path), "; suite settings\r\n"
                              "[KOLV]\r\n"
                              "Ano=2024\r\n"
                              "\r\n"
                              "[KAVRO2013]\r\n"
                              "PastaCaminho=C:\\REMESSA\\A\xC7\xC3O\\\r\n"
                              "BLOCO_NOTAS=S\r\n"
                              "PASTAAUTOMATICA=S\r\n"
                              "\r\n"
                              "[OUTRO]\r\n"
                              "X=1\r\n"
                              "[NOVA]\r\n"
                              "Chave=valor\r\n");
    EXPECT_EQ(IniFile::open(q(path)).readString("KAVRO2013", "PastaCaminho"),
              QStringLiteral("C:\\REMESSA\\AÇÃO\\"));
    // The object in memory must follow the file, so a reader need not open it again after a write.
    EXPECT_EQ(ini.readString("KAVRO2013", "PastaAutomatica"), "S");
}

TEST(IniFileWrite, RefusesValuesTheFileCannotHold) {
    TempDir dir;
    const std::string path = dir.file("KOLV.INI");
    writeFile(path, "[KAVRO2013]\nA=1\n");
    IniFile ini = IniFile::open(q(path));
    // A line break would split the value into two lines of the file, and the Japanese text has no
    // Windows-1252 encoding. Both are rejected before anything is written, which the byte
    // comparison below confirms.
    EXPECT_THROW(ini.writeString("KAVRO2013", "A", "two\r\nlines"), ConfigError);
    EXPECT_THROW(ini.writeString("KAVRO2013", "A", QStringLiteral("日本")), ConfigError);
    EXPECT_EQ(readFile(path), "[KAVRO2013]\nA=1\n");

    // The second argument is the path to save to. Its folder does not exist, so the write fails
    // after the value itself has been accepted.
    IniFile unsaved = IniFile::fromBytes("[KAVRO2013]\nA=1\n", q(dir.file("no/such/dir/KOLV.INI")));
    EXPECT_THROW(unsaved.writeString("KAVRO2013", "A", "2"), ConfigError);
    EXPECT_EQ(unsaved.readString("KAVRO2013", "A"), "1"); // unchanged when the file is not
}

namespace {

// A program folder inside an installation folder with a blank in its name, and an APPDATA.
struct TerminalServer : ::testing::Test {
    TempDir dir;
    // The members below are initialised in this order and build on one another: dir must exist
    // first, and shared needs program. The blank in "Cidade Nova" matters, because it has to turn
    // into an underscore in the private folder's name.
    QString program = q(dir.file("Brasolt Apps/Cidade Nova/KAVRO"));
    QString appData = q(dir.file("appdata"));
    QString shared = program + "/KOLV.INI";

    // Only the program folder is created. appData is left missing so that its existence later
    // proves that a private copy was made.
    void SetUp() override { QDir().mkpath(program); }
    // Replaces the shared file. The entries come before Ano, so each must bring its own CR LF or
    // it would merge with the "Ano=2024" line.
    void share(const std::string& entries) {
        writeFile(shared.toStdString(), "[KOLV]\r\n" + entries + "Ano=2024\r\n");
    }
    // Fills in only the two folders. Tests that need an override or domain names set them on the
    // returned copy.
    ConfigLocatorInputs inputs() const {
        ConfigLocatorInputs in;
        in.programFolder = program;
        in.appData = appData;
        return in;
    }
};

} // namespace

TEST_F(TerminalServer, FirstStartCopiesTheFileIntoThePrivateFolder) {
    share("TERMINAL_SERVICES=S\r\n");
    const QString privateFolder = appData + "/Brasolt/KOLV_8/";
    // Asking for the folder is what makes the copy: the private file does not exist before this
    // call.
    EXPECT_EQ(locateConfigFolder(inputs()), privateFolder);
    EXPECT_EQ(readFile((privateFolder + "KOLV.INI").toStdString()), readFile(shared.toStdString()));

    // Later edits of the shared file no longer reach this user.
    writeFile(shared.toStdString(), "[KOLV]\r\nTERMINAL_SERVICES=S\r\nAno=2025\r\n");
    EXPECT_EQ(locateConfigFile(inputs()), privateFolder + "KOLV.INI");
    EXPECT_EQ(IniFile::open(locateConfigFile(inputs())).readString("KOLV", "Ano"), "2024");
}

TEST_F(TerminalServer, PrivateFolderPerInstallation) {
    share("TERMINAL_SERVICES=S\r\nTERMINAL_SERVICES_INSTALL_BRASOLT_CIDADE_KOLV_EXES=S\r\n");
    // The extra key adds a level named after the installation folder, so two installations on one
    // machine do not share a private file.
    EXPECT_EQ(locateConfigFolder(inputs()), appData + "/Brasolt/Cidade_Nova/KOLV_8/");

    // The maker's own workstations get the same, without the key.
    share("TERMINAL_SERVICES=S\r\n");
    ConfigLocatorInputs maker = inputs();
    // A separate application data folder keeps the copy made above from influencing this half of
    // the test.
    maker.appData = q(dir.file("maker"));
    maker.makerDomain = "BRASOLT";
    // The two domains differ only in capitals and still have to match.
    maker.userDomain = "brasolt";
    EXPECT_EQ(locateConfigFolder(maker), maker.appData + "/Brasolt/Cidade_Nova/KOLV_8/");
    maker.userDomain = "OTHER";
    EXPECT_EQ(locateConfigFolder(maker), maker.appData + "/Brasolt/KOLV_8/");
}

TEST_F(TerminalServer, ProgramFolderWhenNotATerminalServerOrTheCopyFails) {
    share("TERMINAL_SERVICES=N\r\n");
    // The program folder comes back exactly as given, without the trailing "/" that private
    // folders have. Code that joins a file name to the result has to handle both forms.
    EXPECT_EQ(locateConfigFolder(inputs()), program);
    EXPECT_FALSE(QFileInfo::exists(appData));

    share("TERMINAL_SERVICES=S\r\n");
    ConfigLocatorInputs blocked = inputs();
    // No folder can be created beneath a plain file, so the private copy fails and the program
    // folder is used instead of raising an error.
    writeFile(dir.file("plainfile"), "");
    blocked.appData = q(dir.file("plainfile"));
    EXPECT_EQ(locateConfigFolder(blocked), program);
    ConfigLocatorInputs noAppData = inputs();
    noAppData.appData.clear();
    EXPECT_EQ(locateConfigFolder(noAppData), program);

    // No shared file: the program's folder, and whoever opens it reports the file.
    QFile::remove(shared);
    EXPECT_EQ(locateConfigFolder(inputs()), program);
    EXPECT_THROW(IniFile::open(locateConfigFile(inputs())), ConfigError);
}

TEST_F(TerminalServer, ExplicitFileOrFolderWinsOverTheSearch) {
    share("TERMINAL_SERVICES=S\r\n");
    const std::string other = dir.file("elsewhere");
    QDir().mkpath(q(other));
    writeFile(other + "/teste.ini", "[KOLV]\r\nAno=2030\r\n");

    ConfigLocatorInputs in = inputs();
    // The override may name a file or a folder. A file is used as it is and its parent becomes the
    // configuration folder; for a folder, KOLV.INI is looked up inside it.
    in.configOverride = q(other + "/teste.ini");
    EXPECT_EQ(locateConfigFile(in), q(other + "/teste.ini"));
    EXPECT_EQ(locateConfigFolder(in), q(other));
    in.configOverride = q(other);
    EXPECT_EQ(locateConfigFile(in), q(other + "/KOLV.INI"));
    EXPECT_FALSE(QFileInfo::exists(appData)); // no private copy was made

    // A file spelled in other capitals is found on a case-sensitive file system.
    writeFile(other + "/kolv.ini", "[KOLV]\r\nAno=2031\r\n");
    EXPECT_EQ(IniFile::open(locateConfigFile(in)).readString("KOLV", "Ano"), "2031");
}
