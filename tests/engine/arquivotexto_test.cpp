/*
 * Checks a text writer and a line counter against the raw bytes on disk. Lines ending in CR LF go
 * into an ArquivoTexto, and the result is read back with bytesOf, fs::file_size or contarLinhas.
 * What a size check sees while a writer is open depends on what has left its buffer, so its place
 * before or after flush() and close() matters. contarLinhas is pinned down on hand-written bytes
 * and also serves as the measure for the writer's own count.
 */
#include "engine/arquivotexto.h"
#include "engine/linha.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using kavro::engine::ArquivoTexto;
using kavro::engine::contarLinhas;
using kavro::engine::FileError;
using kavro::engine::Linha;
using kavro::test::bytesOf;

namespace {

// Binary mode keeps CR LF as given on every platform. The stream is a temporary, so it is flushed
// and closed before the function returns and the caller can read the file at once.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ArquivoTextoTest : public ::testing::Test {
protected:
    kavro::test::TempDir dir;
    fs::path file(const std::string& name) const { return dir.path() / name; }
};

} // namespace

TEST_F(ArquivoTextoTest, WritesLinesByteForByte) {
    const fs::path path = file("PessoaAM.txt");
    ArquivoTexto arquivo(path);
    Linha linha;
    // The number 2 in a field of width 2 comes out as "02", while the "|" inside the name is
    // passed through: replacing it is not the job of this layer.
    linha.add("S", "1234567", 7).add("N", "2", 2).add("S", "Jo\xE3o | Filho", 20).end();
    arquivo.write(linha.text());
    // The same Linha is reused, so without the clear the second write would repeat the first
    // line's text.
    linha.clear();
    linha.addRaw("a").addRaw("").addRaw("\xE7").end();
    arquivo.write(linha.text());
    arquivo.close();

    // Every field followed by "|", CR LF after the last one, Windows-1252 bytes as given, no BOM.
    const std::string expected = "1234567|02|Jo\xE3o | Filho|\r\n"
                                 "a||\xE7|\r\n";
    EXPECT_EQ(bytesOf(path), expected);
    EXPECT_EQ(arquivo.bytesWritten(), expected.size());
    EXPECT_EQ(contarLinhas(path), 2);
}

TEST_F(ArquivoTextoTest, ReplacesAnExistingFileAndMayStayEmpty) {
    const fs::path path = file("Empenho.txt");
    writeBytes(path, std::string(100000, 'x'));
    {
        // The inner scope closes the writer through its destructor, so the comparison after it
        // sees the complete file.
        ArquivoTexto arquivo(path);
        EXPECT_EQ(fs::file_size(path), 0u) << "the old content is gone once the file is open";
        arquivo.write("1|\r\n");
    }
    EXPECT_EQ(bytesOf(path), "1|\r\n");

    ArquivoTexto vazio(path);
    vazio.close();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(contarLinhas(path), 0);
}

TEST_F(ArquivoTextoTest, BuffersButNeverSplitsALine) {
    const fs::path path = file("MovimentoDiarioCaixa.txt");
    // 97 letters plus "|", CR and LF make 100 bytes, so a size on disk that is not a multiple of
    // 100 would reveal a split line.
    const std::string line = std::string(97, 'x') + "|\r\n"; // 100 bytes
    const int count = 2000;                                  // 200 000 bytes, several buffers
    ArquivoTexto arquivo(path);
    for (int i = 0; i < count; ++i)
        arquivo.write(line);

    // Before any flush, whatever reached the disk is whole lines, and not every line yet.
    const auto onDisk = fs::file_size(path);
    EXPECT_GT(onDisk, 0u);
    EXPECT_LT(onDisk, line.size() * count);
    EXPECT_EQ(onDisk % line.size(), 0u);

    // After flush() every line is complete on disk although the file stays open.
    arquivo.write("last|\r\n");
    arquivo.flush();
    EXPECT_TRUE(arquivo.isOpen());
    // The 7 is the length of "last|" with its CR LF.
    EXPECT_EQ(fs::file_size(path), line.size() * count + 7);
    EXPECT_EQ(contarLinhas(path), count + 1);
}

TEST_F(ArquivoTextoTest, DestructorWritesWhatIsBuffered) {
    const fs::path path = file("Programa.txt");
    const std::string big(ArquivoTexto::kTamanhoBuffer + 10, 'y'); // longer than the buffer
    {
        ArquivoTexto arquivo(path);
        arquivo.write("a|\r\n");
        // A single line larger than the buffer must still land between its neighbours: "a" was
        // buffered before it and has to reach the disk first.
        arquivo.write(big + "|\r\n");
        arquivo.write("b|\r\n");
    }
    EXPECT_EQ(bytesOf(path), "a|\r\n" + big + "|\r\nb|\r\n");
}

TEST_F(ArquivoTextoTest, FailuresNameTheFile) {
    const fs::path missingFolder = file("nao-existe") / "PessoaAM.txt";
    try {
        ArquivoTexto arquivo(missingFolder);
        FAIL() << "created a file in a folder that does not exist";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), missingFolder);
        EXPECT_NE(std::string(e.what()).find("Não foi possível criar o arquivo \"" +
                                             missingFolder.string() + "\""),
                  std::string::npos)
            << e.what();
    }

    // A folder where the file should be is reported, not deleted.
    const fs::path folder = file("Empenho.txt");
    // A folder already holds the wanted name, so opening must fail and leave it in place.
    fs::create_directory(folder);
    EXPECT_THROW(ArquivoTexto{folder}, FileError);
    EXPECT_TRUE(fs::is_directory(folder));

    ArquivoTexto arquivo(file("Liquidacao.txt"));
    arquivo.close();
    arquivo.close(); // closing twice is harmless
    EXPECT_THROW(arquivo.write("x|\r\n"), FileError);

    EXPECT_THROW(contarLinhas(file("nenhum.txt")), FileError);
}

TEST_F(ArquivoTextoTest, CountsLinesOfTheFile) {
    const std::string block(1 << 20, 'x'); // the counter reads blocks of this size
    // Each case gives the bytes of a file and the count expected. A CR LF pair ends a line and an
    // unterminated tail counts as one more, but a file holding nothing except one CR LF counts as
    // 0.
    const struct {
        std::string bytes;
        long long lines;
        const char* why;
    } cases[] = {
        {"", 0, "empty file"},
        {"\r\n", 0, "the only line is empty"},
        {"a|\r\n", 1, "one line"},
        {"a|\r\nb|\r\n", 2, "two lines"},
        {"a|\r\nb|", 2, "last line without CR LF"},
        {"\r\n\r\n", 2, "two empty lines"},
        {"\r\nb|\r\n", 2, "empty first line of two"},
        {"a\rb\nc|\r\n", 1, "lone CR and LF inside a field"},
        {block.substr(1) + "\r\ny|\r\n", 2, "CR LF split across two blocks"},
        {block + "\r\n", 1, "CR LF just after a full block"},
    };
    for (const auto& c : cases) {
        const fs::path path = file("conta.txt");
        // The same path serves each case; opening the stream truncates it, so nothing of the
        // previous case remains.
        writeBytes(path, c.bytes);
        EXPECT_EQ(contarLinhas(path), c.lines) << c.why;
    }
}

// The writer's own count must agree with a count of the file on disk, whatever the lines hold.
TEST_F(ArquivoTextoTest, WriterCountsTheLinesAsTheDiskCountsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"none", {}},
        {"one empty line", {"\r\n"}},
        {"plain", {"a|\r\n", "b|\r\n"}},
        {"CR LF kept inside a number field", {"12\r\n34|\r\n", "5|\r\n"}},
        {"lone CR and LF inside text", {"a\rb|c\nd|\r\n"}},
        {"larger than the buffer", {std::string(70000, 'x') + "|\r\n", "y|\r\n"}},
    };
    for (const auto& c : cases) {
        const fs::path path = file("Contagem.txt");
        ArquivoTexto arquivo(path);
        for (const auto& l : c.lines)
            arquivo.write(l);
        arquivo.close();
        // The count is an optional value, so its presence is asserted before it is dereferenced. A
        // CR LF inside a field counts on disk too: "12\r\n34|\r\n" and "5|\r\n" are two writes but
        // three lines, so counting calls to write() would not agree.
        ASSERT_TRUE(arquivo.linhasGravadas()) << c.name;
        EXPECT_EQ(*arquivo.linhasGravadas(), contarLinhas(path)) << c.name;
    }
}
