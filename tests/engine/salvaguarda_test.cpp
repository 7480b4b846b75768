/*
 * Checks that files about to be overwritten are first copied to a dated folder beside the output
 * folder. Each test lays out files in a temporary folder, calls guardarAnteriores with the names
 * the run will write and a fixed time, and compares bytes on both sides. The call has to come
 * before the run writes, since it copies what is on disk at that moment.
 */
#include "engine/salvaguarda.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kavro::engine::guardarAnteriores;
using kavro::engine::pastaDaSalvaguarda;
using kavro::engine::SalvaguardaError;
using kavro::test::bytesOf;

namespace {

// Fixed so that the folder name can be predicted: this moment gives the suffix 20240215_093000.
const QDateTime kQuando(QDate(2024, 2, 15), QTime(9, 30, 0));
const std::string kLeiAto = "0009101|1|2024|LEI ORGANICA|\r\n0009101|2|2024|PPA 2022-2025|\r\n";

// Makes the parent folders as needed. The stream is a temporary, closed at the end of the
// statement, and binary mode keeps CR LF as given.
void escrever(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

struct CasoSalvaguarda {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> naPasta; // files already in the folder
    QStringList substituidos;                                 // files the run writes
    QStringList guardados;                                    // expected to be kept
};

} // namespace

// Only what the run will replace, and only what has content, is kept; the originals stay.
TEST(Salvaguarda, KeepsOnlyTheFilesTheRunReplaces) {
    // In the third case Orgao.txt exists but is not being replaced, and Unidade.txt is to be
    // written but does not exist yet, so LeiAto.txt alone is kept. A name given twice is kept
    // once.
    const std::vector<CasoSalvaguarda> casos = {
        {"pasta nova", {}, {"LeiAto.txt"}, {}},
        {"arquivos vazios",
         {{"LeiAto.txt", ""}, {"Orgao.txt", ""}},
         {"LeiAto.txt", "Orgao.txt"},
         {}},
        {"um gerado e um fora da seleção",
         {{"LeiAto.txt", kLeiAto}, {"Orgao.txt", "0009101|01|\r\n"}},
         {"LeiAto.txt", "Unidade.txt"},
         {"LeiAto.txt"}},
        {"nome repetido", {{"LeiAto.txt", kLeiAto}}, {"LeiAto.txt", "LeiAto.txt"}, {"LeiAto.txt"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        kavro::test::TempDir dir;
        // An extra level above the output folder lets the test list its siblings without meeting
        // anything else.
        const auto saida = dir.path() / "001" / "202401";
        for (const auto& [nome, bytes] : c.naPasta)
            escrever(saida / nome, bytes);

        // The path ends in a slash here, and the copy must still land beside the folder rather
        // than inside it.
        const auto s = guardarAnteriores(q(saida) + "/", c.substituidos, kQuando);
        EXPECT_EQ(s.arquivos, c.guardados);
        if (c.guardados.isEmpty()) {
            EXPECT_TRUE(s.pasta.isEmpty());
            // In the first case not even the output folder exists, so the listing must be empty;
            // otherwise it holds 202401 alone.
            EXPECT_EQ(QDir(q(dir.path() / "001")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                      QStringList{} << (c.naPasta.empty() ? QStringList{} : QStringList{"202401"}))
                << "no folder is made when nothing needs keeping";
            continue;
        }
        // Beside the output folder, never inside it: the output folder is what is sent.
        EXPECT_EQ(s.pasta, q(dir.path() / "001" / "202401_anterior_20240215_093000"));
        for (const auto& [nome, bytes] : c.naPasta) {
            const QString qnome = QString::fromStdString(nome);
            EXPECT_EQ(bytesOf(q(saida / nome)), bytes) << "the original stays until replaced";
            if (c.guardados.contains(qnome))
                EXPECT_EQ(bytesOf(s.pasta + "/" + qnome), bytes);
            else
                EXPECT_FALSE(QFileInfo::exists(s.pasta + "/" + qnome));
        }
        EXPECT_EQ(QDir(q(saida)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }
}

// Two runs in the same second never mix their kept files.
TEST(Salvaguarda, SecondRunInTheSameSecondGetsItsOwnFolder) {
    kavro::test::TempDir dir;
    const auto saida = dir.path() / "202401";
    escrever(saida / "LeiAto.txt", kLeiAto);
    const auto primeira = guardarAnteriores(q(saida), {"LeiAto.txt"}, kQuando);
    // Different content under the same name, so a second copy landing in the first folder would
    // show in the bytes.
    escrever(saida / "LeiAto.txt", "outra\r\n");
    const auto segunda = guardarAnteriores(q(saida), {"LeiAto.txt"}, kQuando);
    // The time is the same, so the name is already taken and a counter is added to it.
    EXPECT_EQ(segunda.pasta, primeira.pasta + "_2");
    EXPECT_EQ(bytesOf(primeira.pasta + "/LeiAto.txt"), kLeiAto);
    EXPECT_EQ(bytesOf(segunda.pasta + "/LeiAto.txt"), "outra\r\n");
}

// With nowhere beside the folder to keep them, the run is refused before anything changes.
TEST(Salvaguarda, RootFolderHasNowhereBesideIt) {
    EXPECT_THROW(pastaDaSalvaguarda(QStringLiteral("/"), kQuando), SalvaguardaError);
}
