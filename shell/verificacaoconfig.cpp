#include "shell/verificacaoconfig.h"

#include "shell/configerror.h"
#include "shell/inifile.h"
#include "shell/suiteconfig.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace kavro {
namespace {

QString arquivo(const IniFile& ini) {
    return QStringLiteral("O arquivo de configuração \"") + ini.path() + QStringLiteral("\"");
}

int linhaDe(const QByteArray& bytes, qsizetype posicao) {
    return static_cast<int>(bytes.left(posicao).count('\n')) + 1;
}

// The suite writes its file in Windows-1252. UTF-8 is the usual wrong guess of an editor:
// valid UTF-8 with any character beyond ASCII is read as that, since Windows-1252 text with
// accents almost never happens to be valid UTF-8.
void verificarCodificacao(const IniFile& ini) {
    const QByteArray bytes = ini.bytes();
    if (const qsizetype nulo = bytes.indexOf('\0'); nulo >= 0)
        throw ConfigError(arquivo(ini) +
                          QStringLiteral(" não é um arquivo de texto (byte nulo "
                                         "na linha ") +
                          QString::number(linhaDe(bytes, nulo)) +
                          QStringLiteral("): não é um KOLV.INI."));
    const bool soAscii = std::all_of(bytes.begin(), bytes.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (soAscii) return;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decodificado = utf8.decode(bytes); // decoding happens on conversion
    if ((!utf8.hasError() && !decodificado.isEmpty()) || bytes.startsWith("\xEF\xBB\xBF"))
        throw ConfigError(arquivo(ini) +
                          QStringLiteral(" está gravado em UTF-8, não em Windows-1252: os acentos "
                                         "dos caminhos seriam lidos errado. Grave-o novamente "
                                         "com a codificação Windows-1252 (ANSI)."));
    // Five bytes have no character in Windows-1252.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            throw ConfigError(arquivo(ini) + QStringLiteral(" não está em Windows-1252 (byte 0x") +
                              QString::number(b, 16).toUpper() + QStringLiteral(" na linha ") +
                              QString::number(linhaDe(bytes, i)) +
                              QStringLiteral("). Grave-o novamente com a codificação "
                                             "Windows-1252 (ANSI)."));
    }
}

// A path this machine (local mode) or the server (server mode) reads from its root: "/..."
// or a Windows drive or share ("C:\...", "\\host\...").
bool absoluto(const QString& caminho) {
    static const QRegularExpression windows(QStringLiteral(R"(^([A-Za-z]:[\\/]|\\\\))"));
    return QDir::isAbsolutePath(caminho) || caminho.startsWith(QLatin1Char('/')) ||
           windows.match(caminho).hasMatch();
}

} // namespace

void verificarConfiguracao(const IniFile& ini, const SuiteConfig& config) {
    verificarCodificacao(ini);
    if (ini.readString(QStringLiteral("KOLV"), QStringLiteral("Ano")).isEmpty() &&
        ini.readString(QStringLiteral("KOLV"), QStringLiteral("Caminho_Base_Dados")).isEmpty())
        throw ConfigError(arquivo(ini) +
                          QStringLiteral(" está vazio ou não é um KOLV.INI: faltam \"Ano\" e "
                                         "\"Caminho_Base_Dados\" na seção [KOLV]."));

    static const QRegularExpression ano(QStringLiteral("^[0-9]{4}$"));
    if (!ano.match(config.yearText()).hasMatch())
        throw ConfigError(QStringLiteral("\"Ano\" inválido no KOLV.INI: '") + config.yearText() +
                          QStringLiteral("'. Informe o exercício com quatro dígitos (ex.: "
                                         "Ano=2024) em ") +
                          ini.path() + QStringLiteral("."));

    const QString banco = config.mainDatabase();
    // In server mode the location is "Servidor:path"; the path is the server's.
    const QString caminho =
        config.isServerMode() ? banco.mid(config.paths().servidor.size() + 1) : banco;
    if (!absoluto(caminho))
        throw ConfigError(QStringLiteral("\"Caminho_Base_Dados\" inválido no KOLV.INI: o banco "
                                         "de dados seria \"") +
                          caminho +
                          QStringLiteral("\", que não é um caminho completo. Informe a pasta dos "
                                         "bancos desde a raiz (ex.: "
                                         "Caminho_Base_Dados=/srv/kolv_8/cidade/) em ") +
                          ini.path() + QStringLiteral("."));
}

} // namespace kavro
