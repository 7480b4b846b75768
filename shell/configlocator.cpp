/*
 * Decides which folder and file the configuration is read from. An override wins; otherwise the
 * shared file beside the program says whether terminal services are in use, and if so each user
 * gets a private copy under the application data folder, made on first use. When that copy cannot
 * be made, the program folder serves instead. The inputs are gathered once in a structure, so the
 * search itself reads no environment variables.
 */
#include "shell/configlocator.h"

#include "shell/configerror.h"
#include "shell/inifile.h"
#include "shell/pathresolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavro {
namespace {

bool isYes(const QString& value) {
    return value.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// Name of the folder that holds 'folder' (the installation folder when the program sits in
// its own subfolder), with either separator.
QString parentFolderName(QString folder) {
    // For "C:/Suite/Prog/" this strips the last separator, cuts "Prog" off, strips again and
    // returns "Suite". A path without a parent gives an empty name.
    while (!folder.isEmpty() && isPathSeparator(folder.back()))
        folder.chop(1);
    qsizetype cut = folder.size();
    while (cut > 0 && !isPathSeparator(folder.at(cut - 1)))
        --cut;
    QString parent = folder.left(cut);
    while (!parent.isEmpty() && isPathSeparator(parent.back()))
        parent.chop(1);
    qsizetype start = parent.size();
    while (start > 0 && !isPathSeparator(parent.at(start - 1)))
        --start;
    return parent.mid(start);
}

struct TerminalSettings {
    bool terminalServices = false;
    bool perInstallation = false;
};

// Always reads the file in the program folder, not the user's copy, since the answer decides
// whether a private copy is used at all.
TerminalSettings readTerminalSettings(const QString& programFolder) {
    TerminalSettings settings;
    try {
        const IniFile ini = IniFile::open(configFileIn(programFolder));
        settings.terminalServices = isYes(
            ini.readString(kSecaoKolv, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")));
        if (settings.terminalServices)
            settings.perInstallation = isYes(ini.readString(
                kSecaoKolv, QStringLiteral("TERMINAL_SERVICES_INSTALL_BRASOLT_CIDADE_KOLV_EXES"),
                QStringLiteral("N")));
    } catch (const ConfigError&) {
        // No readable shared file: the defaults apply, and the reader reports the file.
    }
    return settings;
}

// The result ends in a separator, which makePrivateCopy relies on when it appends the file name.
// The installation level keeps several installations of one user apart: a program in "C:/Minha
// Suite/Prog" adds "Minha_Suite".
QString privateFolder(const ConfigLocatorInputs& in, bool perInstallation) {
    const QChar sep = in.appData.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    QString folder = in.appData + sep + QStringLiteral("Brasolt") + sep;
    // Without the emptiness check, two unset domains would compare equal and count as a match.
    const bool makerWorkstation = !in.makerDomain.isEmpty() &&
                                  in.userDomain.compare(in.makerDomain, Qt::CaseInsensitive) == 0;
    if (perInstallation || makerWorkstation) {
        QString installation = parentFolderName(in.programFolder);
        installation.replace(QLatin1Char(' '), QLatin1Char('_'));
        if (!installation.isEmpty()) folder += installation + sep;
    }
    return folder + QStringLiteral("KOLV_8") + sep;
}

bool makePrivateCopy(const QString& programFolder, const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    // QFile::copy writes a temporary file and renames it: a failed copy leaves no half file
    // that a later start would take for the user's copy.
    return QFile::copy(configFileIn(programFolder), folder + QLatin1String(kConfigFileName));
}

} // namespace

QString defaultMakerDomain() {
    return {};
}

ConfigLocatorInputs ConfigLocatorInputs::fromEnvironment() {
    ConfigLocatorInputs in;
    // Without an application object Qt cannot tell the program's folder.
    in.programFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    in.appData = qEnvironmentVariable("APPDATA");
    in.userDomain = qEnvironmentVariable("USERDOMAIN");
    in.makerDomain = defaultMakerDomain();
    in.configOverride = qEnvironmentVariable(kConfigOverrideVariable);
    return in;
}

// The exact name is tried first, then one differing only in case, which matters on case-sensitive
// file systems. If neither exists the exact path is still returned, so callers must check for
// existence themselves.
QString configFileIn(const QString& folder) {
    const QString exact = folder.isEmpty() || isPathSeparator(folder.back())
                              ? folder + QLatin1String(kConfigFileName)
                              : folder + QLatin1Char('/') + QLatin1String(kConfigFileName);
    if (QFileInfo::exists(exact)) return exact;
    const QStringList matches = QDir(folder).entryList({QLatin1String(kConfigFileName)},
                                                       QDir::Files | QDir::Readable, QDir::Name);
    // The name filter matches without regard to case on every platform.
    if (!matches.isEmpty()) return QDir(folder).filePath(matches.front());
    return exact;
}

QString locateConfigFolder(const ConfigLocatorInputs& in) {
    if (!in.configOverride.isEmpty()) {
        const QFileInfo info(in.configOverride);
        // An override that is not an existing folder is taken as a file path, even if nothing is
        // there, and its containing folder is returned.
        return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    }
    const TerminalSettings terminal = readTerminalSettings(in.programFolder);
    if (!terminal.terminalServices || in.appData.isEmpty()) return in.programFolder;

    const QString folder = privateFolder(in, terminal.perInstallation);
    // An existing private copy is used as it is, so later edits to the shared file do not reach
    // it, apart from the terminal settings read above.
    if (QFileInfo::exists(configFileIn(folder))) return folder;
    return makePrivateCopy(in.programFolder, folder) ? folder : in.programFolder;
}

QString locateConfigFile(const ConfigLocatorInputs& in) {
    if (!in.configOverride.isEmpty()) {
        const QFileInfo info(in.configOverride);
        // A file override keeps its own name, which may differ from the standard one; a folder
        // override falls through to the normal name lookup.
        if (!info.isDir()) return info.absoluteFilePath();
    }
    return configFileIn(locateConfigFolder(in));
}

} // namespace kavro
