#pragma once
// The suite's path codes: folders and database locations built from section "KOLV" of
// "KOLV.INI", each ending with a separator.
//
//   "B"   folder of the exercise's database      "BA", "BA"n  the same for "Ano" - 1, "Ano" - n
//   "D"   data folder of the exercise            "TB"  folder of the table-definition databases
//   "TD"  the "TB" folder as seen from this workstation
//
// Server mode ("Servidor" set) gives "host:path" locations for the Firebird server, whose
// separator is the server's: "/" when "SO_Servidor" is "LINUX", else "\". Local mode gives
// plain paths that Firebird opens on this machine.
//
// Separators of paths on this machine. The suite writes Windows paths with "\"; this
// program also runs where "/" is the separator. A path on this machine ("D" and "TD" in
// server mode, every code in local mode unless "SO_Servidor" is "LINUX", VarLocalServidor)
// continues with the separator its configured folder already uses last, and with the
// platform's own when the folder has none. So "C:\KOLV_8\CIDADE\" gives "\" everywhere and
// "/srv/kolv_8/cidade/" gives "/".

#include <QChar>
#include <QString>

namespace kavro {

class IniFile;

// Section "KOLV" of "KOLV.INI": the suite's year, paths and installation settings.
inline const QString kSecaoKolv = QStringLiteral("KOLV");

// Either separator: the suite's paths are written on Windows and Linux machines alike.
inline bool isPathSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The keys the codes use, with their defaults applied; a key that is present but empty
// takes its default too.
struct PathSettings {
    QString ano;
    QString servidor;
    QString servidorTabdef; // default "Servidor"
    QString soServidor;     // default "WINDOWS"
    QString caminhoBaseDados;
    QString caminhoBaseDadosTabdef;  // default "Caminho_Base_Dados" cut after its KOLV_8 part
    QString diretorioServidor;       // no default here (see varLocalServidor())
    QString diretorioServidorTabdef; // default "Diretorio_Servidor"

    static PathSettings fromIni(const IniFile& ini);
    bool isServerMode() const { return !servidor.isEmpty(); }
};

// Keeps 'text' up to and including its first "KOLV_8" (matched without regard to case and
// written in capitals); a text without it stays whole. A path beginning with "/" lives on a
// file system that tells case apart, where capitals would name another folder: there the
// part keeps its own spelling.
QString cutAfterKolv8(const QString& text);

// The separator that continues a path on this machine (see above).
QChar localSeparatorOf(const QString& path);

// "Ano" as a number; ConfigError when it is not one.
int exerciseYear(const QString& ano);

// The location of a code, without touching the disk. ConfigError for an unknown code and,
// for "BA", a non-numeric "Ano".
QString resolvePath(const PathSettings& settings, const QString& code);

// Creates 'folder' when missing; ConfigError "Não é possível criar o diretório: " + folder
// when it cannot, including a Windows path ("\") where "\" is no separator.
void ensureFolderExists(const QString& folder);

} // namespace kavro
