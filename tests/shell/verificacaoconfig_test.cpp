/*
 * Runs a table of KOLV.INI contents, given as raw bytes, through the three steps that lead to the
 * database: IniFile parses them, SuiteConfig reads the settings, verificarConfiguracao accepts
 * them or throws ConfigError. Nothing is read from disk; the path handed to fromBytes is there for
 * the messages to quote. The parsing and the settings are built outside the try, so even an empty
 * or binary file has to get through both without throwing, and the refusal has to come from
 * verificarConfiguracao.
 */
#include "shell/configerror.h"
#include "shell/inifile.h"
#include "shell/suiteconfig.h"
#include "shell/verificacaoconfig.h"

#include <gtest/gtest.h>

using namespace kavro;

namespace {

struct CasoIni {
    const char* nome;
    QByteArray bytes;
    const char* mensagem; // a part of the expected message; nullptr: accepted
};

} // namespace

// A file the program cannot work with is named, with what is wrong in it, before any
// database is opened; a sound one passes.
TEST(VerificacaoConfiguracao, RefusesWhatCannotLeadToTheDatabase) {
    // The encoding cases differ by single bytes: C3 followed by the letter O is not valid UTF-8
    // and passes as Windows-1252, while C3 83 is the UTF-8 form and is refused. The binary case
    // gives its length, 8, because its text holds zero bytes that would otherwise end it early.
    const std::vector<CasoIni> casos = {
        {"local", "[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=/srv/kolv_8/cidade/\r\n", nullptr},
        {"windows", "[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=C:\\KOLV_8\\CIDADE\\\r\n", nullptr},
        {"servidor",
         "[KOLV]\r\nAno=2024\r\nServidor=srv\r\nSO_Servidor=LINUX\r\n"
         "Caminho_Base_Dados=/dados/kolv_8/\r\n",
         nullptr},
        {"acento em Windows-1252",
         "[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=/srv/S\xC3O JO\xC3O/\r\n", nullptr},
        {"vazio", "", "está vazio ou não é um KOLV.INI"},
        {"lixo", "lorem ipsum dolor\r\nsit amet\r\n", "está vazio ou não é um KOLV.INI"},
        {"binário",
         QByteArray("\x7F"
                    "ELF\x02\x01\x00\x00",
                    8),
         "não é um arquivo de texto"},
        {"UTF-8", "[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=/srv/S\xC3\x83O JO\xC3\x83O/\r\n",
         "está gravado em UTF-8"},
        {"UTF-8 com BOM", "\xEF\xBB\xBF[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=/srv/k/\r\n",
         "está gravado em UTF-8"},
        {"byte indefinido", "[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=/srv/k\x81\xE9/\r\n",
         "byte 0x81 na linha 3"},
        {"Ano vazio", "[KOLV]\r\nCaminho_Base_Dados=/srv/k/\r\n", "\"Ano\" inválido"},
        {"Ano com caminho", "[KOLV]\r\nAno=../../../etc/x\r\nCaminho_Base_Dados=/srv/k/\r\n",
         "\"Ano\" inválido no KOLV.INI: '../../../etc/x'"},
        {"Ano de dois dígitos", "[KOLV]\r\nAno=24\r\nCaminho_Base_Dados=/srv/k/\r\n",
         "quatro dígitos"},
        {"Ano de cinco dígitos", "[KOLV]\r\nAno=20240\r\nCaminho_Base_Dados=/srv/k/\r\n",
         "quatro dígitos"},
        {"sem caminho", "[KOLV]\r\nAno=2024\r\n",
         "o banco de dados seria \"ARQ2024/KOLV2024.FDB\""},
        {"caminho relativo", "[KOLV]\r\nAno=2024\r\nCaminho_Base_Dados=dados/\r\n",
         "não é um caminho completo"},
        {"servidor sem caminho", "[KOLV]\r\nAno=2024\r\nServidor=srv\r\n",
         "não é um caminho completo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const IniFile ini = IniFile::fromBytes(c.bytes, QStringLiteral("/cfg/KOLV.INI"));
        const SuiteConfig config(ini);
        try {
            verificarConfiguracao(ini, config);
            EXPECT_EQ(c.mensagem, nullptr) << "accepted";
        } catch (const ConfigError& e) {
            // Stops the test here when a case meant to be accepted is refused, since the next
            // check needs a text to look for.
            ASSERT_NE(c.mensagem, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mensagem)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("/cfg/KOLV.INI")))
                << "names the file: " << e.message().toStdString();
        }
    }
}
