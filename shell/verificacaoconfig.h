#pragma once
// The checks a "KOLV.INI" passes before any database is opened. A file that is empty, is not
// an INI of the suite, is not Windows-1252, names no four-digit exercise or leads to a
// database path that is not absolute would otherwise make the program open (or create
// locks in) whatever file that path happens to name from the current folder.

namespace kavro {

class IniFile;
class SuiteConfig;

// ConfigError with what to fix, naming the file and the key.
void verificarConfiguracao(const IniFile& ini, const SuiteConfig& config);

} // namespace kavro
