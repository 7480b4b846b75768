// The golden cases of the court's layouts: each folder of tests/golden/<Layout>/<case> holds
// the rows it inserts, the run's context, the expected file bytes and the expected findings
// (see tests/golden/README.md).

#include "engine/tdmgerar.h"
#include "shell/cp1252.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace kavro;
using namespace kavro::engine;

namespace {

const std::filesystem::path kRaiz = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden";

struct Caso {
    std::string nome; // "<Layout>/<case>"
    std::filesystem::path pasta;
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

// Walks two levels, layout and case, leaving out the folders that hold the test code and the
// shared rows. A new case needs only a new folder, not a change here. The iterator throws if the
// root folder does not exist.
std::vector<Caso> casos() {
    std::vector<Caso> r;
    for (const auto& layout : std::filesystem::directory_iterator(kRaiz)) {
        if (!layout.is_directory() || layout.path().filename() == "harness" ||
            layout.path().filename() == "comum")
            continue;
        for (const auto& caso : std::filesystem::directory_iterator(layout.path()))
            if (caso.is_directory())
                r.push_back(
                    {layout.path().filename().string() + "/" + caso.path().filename().string(),
                     caso.path()});
    }
    // Directory iteration has no specified order; sorting keeps the order of the tests the same on
    // every machine.
    std::sort(r.begin(), r.end(), [](const Caso& a, const Caso& b) { return a.nome < b.nome; });
    return r;
}

// Reads "key=value" lines, cutting at the first '=', so a value may itself contain one. Blank
// lines, '#' lines and lines without '=' are skipped, and a repeated key keeps its last value.
// Nothing is trimmed: "mes = 3" is stored under "mes " and a lookup of "mes" misses it.
std::map<std::string, std::string> lerContexto(const std::filesystem::path& p) {
    std::map<std::string, std::string> r;
    std::istringstream in(test::bytesOf(p));
    for (std::string linha; std::getline(in, linha);) {
        const auto igual = linha.find('=');
        if (linha.empty() || linha[0] == '#' || igual == std::string::npos) continue;
        r[linha.substr(0, igual)] = linha.substr(igual + 1);
    }
    return r;
}

// Drops every space, even inside a piece, and skips empty pieces: "A, B,,C" gives A, B and C, and
// an empty string gives an empty list.
std::vector<std::string> separar(const std::string& s, char sep) {
    std::vector<std::string> r;
    std::string atual;
    for (char c : s) {
        if (c == sep) {
            if (!atual.empty()) r.push_back(atual);
            atual.clear();
        } else if (c != ' ') {
            atual.push_back(c);
        }
    }
    if (!atual.empty()) r.push_back(atual);
    return r;
}

// Any other text, the empty default included, means a monthly remittance, so a misspelt value does
// not fail here.
catalogo::TipoRemessa remessa(const std::string& s) {
    if (s == "abertura") return catalogo::TipoRemessa::Abertura;
    if (s == "encerramento") return catalogo::TipoRemessa::Encerramento;
    if (s == "reenvio") return catalogo::TipoRemessa::Reenvio;
    return catalogo::TipoRemessa::Mensal;
}

// The expected file: UTF-8 lines in the repository, Windows-1252 with CR LF in the court's.
std::string arquivoDoTribunal(const std::string& utf8) {
    std::string r;
    std::istringstream in(utf8);
    // The last line gets its CR LF whether or not the repository file ends in a newline: "a\nb"
    // becomes "a\r\nb\r\n". An empty file stays empty.
    for (std::string linha; std::getline(in, linha);)
        r += utf8ToCp1252(linha) + "\r\n";
    return r;
}

// Findings contain bare carriage returns; writing them as the two characters \r keeps each finding
// on one line of achados.txt. The parameter is a copy because replace() changes the string in
// place.
std::string semRetorno(QString s) {
    return s.replace(QChar('\r'), QStringLiteral("\\r")).toStdString();
}

// KAVRO_GOLDEN_ACEITAR=1 writes what the run produced as the case's expected files (a new
// case's first draft, to be read line by line against the court's table before committing).
bool aceitar() {
    return qEnvironmentVariableIntValue("KAVRO_GOLDEN_ACEITAR") == 1;
}

void gravarTexto(const std::filesystem::path& p, const std::string& texto) {
    // A new case has no "esperado" folder yet, and opening the stream would not create it.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << texto;
}

// The court's bytes back as the repository keeps them: UTF-8, one record a line.
std::string arquivoDoRepositorio(const QByteArray& bytes) {
    std::string r = cp1252ToUtf8(bytes.toStdString());
    std::string sem;
    // Only a CR directly before an LF is dropped. A stray CR inside a record is kept, so it stays
    // visible in the expected file.
    for (std::size_t i = 0; i < r.size(); ++i)
        if (!(r[i] == '\r' && i + 1 < r.size() && r[i + 1] == '\n')) sem.push_back(r[i]);
    return sem;
}

class Golden : public ::testing::TestWithParam<Caso> {};

TEST_P(Golden, WritesTheExpectedBytesAndFindings) {
    const Caso& caso = GetParam();
    auto contexto = lerContexto(caso.pasta / "contexto.txt");
    // The default applies only when the key is absent. A line such as "mes=" yields an empty
    // string, on which std::stoi below throws.
    auto valor = [&](const char* chave, const char* padrao) {
        const auto it = contexto.find(chave);
        return it == contexto.end() ? std::string(padrao) : it->second;
    };
    const std::vector<std::string> arquivos = separar(valor("arquivos", ""), ',');
    ASSERT_FALSE(arquivos.empty()) << "contexto.txt sem arquivos";

    test::TestDatabase database;
    auto c = database.connection();
    // Scripts are kept in UTF-8 and converted before they run. The order is base, shared rows in
    // the order listed, then the case's own rows, so a later script can build on an earlier one.
    db::runScript(*c, utf8ToCp1252(test::bytesOf(kRaiz / "base.sql")));
    // Rows that several cases share, kept once under comum/.
    for (const auto& comum : separar(valor("comum", ""), ','))
        db::runScript(*c, utf8ToCp1252(test::bytesOf(kRaiz / "comum" / comum)));
    if (std::filesystem::exists(caso.pasta / "dados.sql"))
        db::runScript(*c, utf8ToCp1252(test::bytesOf(caso.pasta / "dados.sql")));

    test::TempDir out;
    SilentProgress progresso;
    test::RecordingSink mensagens;
    Sessao sessao;
    sessao.conexao = c;
    sessao.exercicio = valor("exercicio", "2024");
    sessao.pastaDados = QString::fromStdString(out.file("dados"));
    // Local files the case keeps in the exercise's data folder (the daily-allowance laws, the
    // court's asset tables).
    std::filesystem::create_directories(out.file("dados"));
    if (std::filesystem::exists(caso.pasta / "pastadados"))
        std::filesystem::copy(caso.pasta / "pastadados", out.file("dados"),
                              std::filesystem::copy_options::recursive);
    // The court's chart-of-accounts database, made on first use with the case's "pcasp.sql".
    std::unique_ptr<test::TestDatabase> pcasp;
    // This and the database above are captured by reference in the lambda below, so both are
    // declared before the generator and outlive it.
    std::shared_ptr<db::Connection> conexaoPcasp;
    sessao.conexaoPcasp = [&]() -> db::Connection& {
        // Later calls return the same connection, so the database is created and pcasp.sql run at
        // most once, and not at all for layouts that never ask.
        if (!conexaoPcasp) {
            pcasp = std::make_unique<test::TestDatabase>(SuiteDatabaseKind::Pcasp, "TCE_PCASP.FDB");
            conexaoPcasp = pcasp->connection();
            if (std::filesystem::exists(caso.pasta / "pcasp.sql"))
                db::runScript(*conexaoPcasp, utf8ToCp1252(test::bytesOf(caso.pasta / "pcasp.sql")));
        }
        return *conexaoPcasp;
    };
    TDmGerar g(sessao, progresso, mensagens);
    g.definirPasta(QString::fromStdString(out.file("saida")));
    g.definirContexto(ContextoRemessa{
        valor("entidade", "0001234"), std::stoi(valor("empresa", "1")),
        std::stoi(valor("mes", "01")), remessa(valor("remessa", "")),
        std::stoi(valor("tipo_entidade", "1")), std::stoi(valor("exercicio", "2024"))});
    // These views point into the strings of arquivos, which must stay alive and unchanged while
    // the selection is in use.
    std::vector<std::string_view> selecao(arquivos.begin(), arquivos.end());
    g.selecionar(selecao);
    ASSERT_TRUE(g.executar());

    for (const auto& a : arquivos) {
        const auto esperado = caso.pasta / "esperado" / (a + ".txt");
        const QString escrito = g.pasta() + QString::fromStdString(a) + ".txt";
        // Accepting rewrites the expected file before the comparison below reads it. A file the
        // run did not write is left alone, so no empty expectation is created.
        if (aceitar() && QFile::exists(escrito)) {
            QFile f(escrito);
            f.open(QIODevice::ReadOnly);
            gravarTexto(esperado, arquivoDoRepositorio(f.readAll()));
        }
        // A listed file without an expected counterpart is itself an expectation: the run must not
        // write it.
        if (!std::filesystem::exists(esperado)) {
            EXPECT_FALSE(QFile::exists(escrito)) << a << " não devia ser gerado";
            continue;
        }
        EXPECT_EQ(test::bytesOf(escrito), arquivoDoTribunal(test::bytesOf(esperado))) << a;
    }

    // The findings are read back from the log files in the data folder, one per module, so their
    // saving is tested too. They are joined in module order, then log order, and achados.txt must
    // follow that order.
    std::string achados;
    for (const auto& m : catalogo::modulos()) {
        LogErros log;
        log.carregar(sessao.pastaDados + "/" +
                     QString::fromUtf8(m.logErro.data(), static_cast<int>(m.logErro.size())));
        for (const auto& e : log.linhas())
            achados += e.ARQUIVO.toStdString() + "|" + std::to_string(e.LINHA) + "|" +
                       semRetorno(e.DESCRICAO) + "|" + semRetorno(e.RESOLVER) + "\n";
    }
    const auto esperados = caso.pasta / "achados.txt";
    // Accepting writes only when there are findings. A run without any leaves an existing
    // achados.txt as it is, and the comparison below reports the difference.
    if (aceitar() && !achados.empty()) gravarTexto(esperados, achados);
    EXPECT_EQ(achados,
              std::filesystem::exists(esperados) ? test::bytesOf(esperados) : std::string());

    // Optional, and not written when accepting. It holds groups of file name without ".txt",
    // status and line count, separated by white space; reading stops at the first group that does
    // not parse.
    const auto resultados = caso.pasta / "resultado.txt";
    if (std::filesystem::exists(resultados)) {
        std::istringstream in(test::bytesOf(resultados));
        std::string arquivo;
        int status = 0;
        long long linhas = 0;
        while (in >> arquivo >> status >> linhas) {
            const ResultadoArquivo* r = nullptr;
            for (const auto& x : g.CdsArquivos())
                if (x.ARQUIVO.toStdString() == arquivo + ".txt") r = &x;
            // Stops the test here, since the checks below would otherwise go through a null
            // pointer.
            ASSERT_NE(r, nullptr) << arquivo;
            EXPECT_EQ(r->STATUS, status) << arquivo;
            EXPECT_EQ(r->LINHAS, linhas) << arquivo;
        }
    }
}

// Test names may hold only letters, digits and underscores, so "Layout/case-1" becomes
// "Layout_case_1". Names must also be unique, so two cases of a layout must differ in more than
// punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, Golden, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             std::string n = info.param.nome;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

} // namespace
