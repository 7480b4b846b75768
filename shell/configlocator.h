#pragma once
// Where the suite's "KOLV.INI" is. Normally beside the program; on a terminal server each
// user works on a private copy under "APPDATA", made on the user's first start, so later
// edits of the shared file no longer reach that user.

#include <QString>

namespace kavro {

inline constexpr const char* kConfigFileName = "KOLV.INI";
// Name of the environment variable that points at a "KOLV.INI" (or its folder) and wins
// over the search, for tests, demos and installations outside the suite's layout.
inline constexpr const char* kConfigOverrideVariable = "KAVRO_INI";

// Workstations of the maker's own domain keep a private copy per installation even without
// "TERMINAL_SERVICES_INSTALL_BRASOLT_CIDADE_KOLV_EXES". The value is one of the maker's
// installations, not of ours: empty, so no workstation matches.
QString defaultMakerDomain();

// Everything the search depends on, so that it can run on made-up folders.
struct ConfigLocatorInputs {
    QString programFolder; // folder of the running program
    QString appData;       // environment variable "APPDATA"
    QString userDomain;    // environment variable "USERDOMAIN"
    QString makerDomain;   // see defaultMakerDomain(); empty matches nothing
    // A "KOLV.INI" file, or a folder holding one, that replaces the search when not empty.
    QString configOverride;

    // The running program's values: its folder, the environment, KAVRO_INI.
    static ConfigLocatorInputs fromEnvironment();
};

// The folder whose "KOLV.INI" the program reads; on a terminal server this makes the user's
// private copy on the first call. Never fails: a copy that cannot be made leaves the answer
// at the program's folder, and a missing file is reported by whoever opens it.
QString locateConfigFolder(const ConfigLocatorInputs& inputs);

// The configuration file itself: "KOLV.INI" in locateConfigFolder(), or the override file.
QString locateConfigFile(const ConfigLocatorInputs& inputs);

// "KOLV.INI" inside 'folder'. On a file system that tells case apart, a file spelled
// "kolv.ini" or "Kolv.Ini" is found too.
QString configFileIn(const QString& folder);

} // namespace kavro
