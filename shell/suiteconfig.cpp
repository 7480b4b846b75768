/*
 * Copies what it needs from the INI file in the constructor, so later writes to that file do not
 * change an existing object. The database and folder methods then build their locations on demand
 * from those copies through resolvePath(). Only resolve() can touch the disk.
 */
#include "shell/suiteconfig.h"

#include "shell/inifile.h"

namespace kavro {
namespace {

const QString kAppSection = QStringLiteral("KAVRO2013");

QString readOr(const IniFile& ini, const QString& section, const QString& key,
               const QString& fallback) {
    const QString value = ini.readString(section, key);
    return value.isEmpty() ? fallback : value;
}

} // namespace

ConnectionSettings ConnectionSettings::fromIni(const IniFile& ini) {
    return {readOr(ini, kAppSection, QStringLiteral("Usuario"), QStringLiteral("NRXKOLV8")),
            readOr(ini, kAppSection, QStringLiteral("Senha"), QStringLiteral("wqzt"))};
}

SuiteConfig::SuiteConfig(const IniFile& ini)
    : paths_(PathSettings::fromIni(ini)), connection_(ConnectionSettings::fromIni(ini)),
      tipo_(readOr(ini, QStringLiteral("KOLV"), QStringLiteral("Tipo"),
                   QStringLiteral("TERMINAL"))) {}

int SuiteConfig::year() const {
    return exerciseYear(paths_.ano);
}

QString SuiteConfig::resolve(const QString& code) const {
    const QString location = resolvePath(paths_, code);
    // Only this combination may create a folder; pcaspDatabase() and the others call resolvePath()
    // directly to stay free of that effect.
    if (code == QLatin1String("TD") && isServerMode()) ensureFolderExists(location);
    return location;
}

QString SuiteConfig::mainDatabase() const {
    return resolvePath(paths_, QStringLiteral("B")) + QStringLiteral("KOLV") + paths_.ano +
           QStringLiteral(".FDB");
}

QString SuiteConfig::previousDatabase() const {
    // "BA" and year() - 1 step back by the same one year, so folder and file agree: 2024 gives
    // "ARQ2023" and "KOLV2023.FDB".
    return resolvePath(paths_, QStringLiteral("BA")) + QStringLiteral("KOLV") +
           QString::number(year() - 1) + QStringLiteral(".FDB");
}

QString SuiteConfig::pcaspDatabase() const {
    return resolvePath(paths_, QStringLiteral("TB")) + QStringLiteral("TCE_PCASP.FDB");
}

QString SuiteConfig::dataFolder() const {
    return resolvePath(paths_, QStringLiteral("D"));
}

QString SuiteConfig::varLocalServidor() const {
    const QString root = paths_.diretorioServidor.isEmpty() ? QStringLiteral("C:\\KOLV_8\\")
                                                            : paths_.diretorioServidor;
    // The root needs its own trailing separator: "C:\KOLV_8\" gives "C:\KOLV_8\KAVRO2014\".
    return root + QStringLiteral("KAVRO2014") + localSeparatorOf(root);
}

} // namespace kavro
