/*
 * Turns the year, server and folder settings into locations by joining text; only
 * ensureFolderExists() touches the disk. fromIni() fills in the defaults first, then resolvePath()
 * takes the server or the local branch, depending on whether a server name is set. The exercise
 * folders are joined to "ARQ" and the year as they stand, so their settings must already end with
 * a separator; the TABDEF folders gain one when it is missing.
 */
#include "shell/pathresolver.h"

#include "shell/configerror.h"
#include "shell/inifile.h"

#include <QDir>
#include <QRegularExpression>

namespace kavro {
namespace {

const QString kKolv8 = QStringLiteral("KOLV_8");
const QString kTabdef = QStringLiteral("TABDEF");

QString withSeparator(const QString& path, QChar sep) {
    return !path.isEmpty() && isPathSeparator(path.back()) ? path : path + sep;
}

bool linuxServer(const PathSettings& s) {
    return s.soServidor.compare(QLatin1String("LINUX"), Qt::CaseInsensitive) == 0;
}

QString read(const IniFile& ini, const QString& key, const QString& fallback = {}) {
    const QString value = ini.readString(kSecaoKolv, key);
    return value.isEmpty() ? fallback : value;
}

// "BA" is one year back, "BA"n is n years back; -1 for anything else.
int yearsBack(const QString& code) {
    if (code == QLatin1String("BA")) return 1;
    // The caller has already matched the "BA" prefix, so only the rest is checked: "BA3" gives 3,
    // "BA0" gives 0 and "BAX" gives -1. Four digits at most keep toInt() within range.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    return digits.match(code.mid(2)).hasMatch() ? code.mid(2).toInt() : -1;
}

QString unknownCode(const QString& code) {
    return QStringLiteral("Código de caminho desconhecido: '") + code + QLatin1Char('\'');
}

} // namespace

PathSettings PathSettings::fromIni(const IniFile& ini) {
    PathSettings s;
    s.ano = read(ini, QStringLiteral("Ano"));
    s.servidor = read(ini, QStringLiteral("Servidor"));
    s.servidorTabdef = read(ini, QStringLiteral("ServidorTABDEF"), s.servidor);
    s.soServidor = read(ini, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    s.caminhoBaseDados = read(ini, QStringLiteral("Caminho_Base_Dados"));
    // Uses caminhoBaseDados as already read above: "C:\KOLV_8\CIDADE\" defaults to "C:\KOLV_8",
    // and resolvePath() adds the separator lost in the cut.
    s.caminhoBaseDadosTabdef =
        read(ini, QStringLiteral("Caminho_Base_Dados_TABDEF"), cutAfterKolv8(s.caminhoBaseDados));
    s.diretorioServidor = read(ini, QStringLiteral("Diretorio_Servidor"));
    s.diretorioServidorTabdef =
        read(ini, QStringLiteral("Diretorio_Servidor_TABDEF"), s.diretorioServidor);
    return s;
}

QString cutAfterKolv8(const QString& text) {
    const qsizetype at = text.indexOf(kKolv8, 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    const bool caseSensitiveFileSystem = text.startsWith(QLatin1Char('/'));
    return text.left(at) + (caseSensitiveFileSystem ? text.mid(at, kKolv8.size()) : kKolv8);
}

QChar localSeparatorOf(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isPathSeparator(path.at(i))) return path.at(i);
    return QDir::separator();
}

int exerciseYear(const QString& ano) {
    // Nine digits always fit an int, so toInt() cannot overflow; an empty year fails the match
    // too.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(ano).hasMatch())
        throw ConfigError(QStringLiteral("\"Ano\" inválido no KOLV.INI: '") + ano +
                          QLatin1Char('\''));
    return ano.toInt();
}

QString resolvePath(const PathSettings& s, const QString& code) {
    const bool previous = code.startsWith(QLatin1String("BA"));
    const int back = previous ? yearsBack(code) : 0;
    if (back < 0) throw ConfigError(unknownCode(code));
    // With "Ano" 2024, "BA2" gives "ARQ2022". The other codes use the year's text unchecked, so
    // they do not throw when it is not numeric.
    const QString year = previous ? QString::number(exerciseYear(s.ano) - back) : s.ano;
    const QString arq = QStringLiteral("ARQ") + year;

    if (s.isServerMode()) {
        const QChar sep = linuxServer(s) ? QLatin1Char('/') : QLatin1Char('\\');
        if (code == QLatin1String("B") || previous)
            return s.servidor + QLatin1Char(':') + s.caminhoBaseDados + arq + sep;
        // The data folder is reached from this workstation, so it takes no host prefix and keeps
        // the local separator even when the server's differs.
        if (code == QLatin1String("D"))
            return s.diretorioServidor + arq + localSeparatorOf(s.diretorioServidor);
        if (code == QLatin1String("TB"))
            return s.servidorTabdef + QLatin1Char(':') +
                   withSeparator(s.caminhoBaseDadosTabdef, sep) + kTabdef + sep;
        if (code == QLatin1String("TD")) {
            const QChar local = localSeparatorOf(s.diretorioServidorTabdef);
            return withSeparator(cutAfterKolv8(s.diretorioServidorTabdef), local) + kTabdef + local;
        }
        throw ConfigError(unknownCode(code));
    }

    const QChar sep = linuxServer(s) ? QLatin1Char('/') : localSeparatorOf(s.caminhoBaseDados);
    if (code == QLatin1String("B") || code == QLatin1String("D") || previous)
        return s.caminhoBaseDados + arq + sep;
    if (code == QLatin1String("TB") || code == QLatin1String("TD"))
        return withSeparator(cutAfterKolv8(s.caminhoBaseDados), sep) + kTabdef + sep;
    throw ConfigError(unknownCode(code));
}

void ensureFolderExists(const QString& folder) {
    // An empty name must be ruled out first, because QDir reads it as the current directory, which
    // exists.
    if (!folder.isEmpty() && QDir(folder).exists()) return;
    // Where "/" is the separator, mkpath() would take "\" as an ordinary character and create an
    // oddly named folder under the current directory.
    const bool foreignPath =
        QDir::separator() == QLatin1Char('/') && folder.contains(QLatin1Char('\\'));
    if (folder.isEmpty() || foreignPath || !QDir().mkpath(folder))
        throw ConfigError(QStringLiteral("Não é possível criar o diretório: ") + folder);
}

} // namespace kavro
