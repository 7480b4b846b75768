#pragma once
// The suite's configuration as this program uses it: read once from "KOLV.INI", then the
// exercise year, the path codes and the three database locations.

#include "shell/pathresolver.h"

#include <QString>

namespace kavro {

class IniFile;

// The suite's database account (section "KAVRO2013", keys "Usuario" and "Senha").
// The password is a secret: nothing prints, logs or shows it, so this type has no text form.
struct ConnectionSettings {
    QString user;
    QString password;

    static ConnectionSettings fromIni(const IniFile& ini);
};

class SuiteConfig {
public:
    explicit SuiteConfig(const IniFile& ini);

    const PathSettings& paths() const { return paths_; }
    const ConnectionSettings& connection() const { return connection_; }

    bool isServerMode() const { return paths_.isServerMode(); }
    // "Ano" as written ("2024").
    const QString& yearText() const { return paths_.ano; }
    // "Ano" as a number; ConfigError when it is not one.
    int year() const;
    // "Tipo": kind of installation, reported to the database session.
    const QString& installationKind() const { return tipo_; }

    // The location of a path code. In server mode "TD" also creates its folder when missing
    // (ConfigError "Não é possível criar o diretório: " when it cannot).
    QString resolve(const QString& code) const;

    // `Conexao`: "B" + "KOLV" + Ano + ".FDB".
    QString mainDatabase() const;
    // `ConexaoAnt`: "BA" + "KOLV" + (Ano - 1) + ".FDB"; ConfigError for a non-numeric "Ano".
    QString previousDatabase() const;
    // `ConexaoPCASP`: "TB" + "TCE_PCASP.FDB".
    QString pcaspDatabase() const;
    // "D": the exercise's data folder, where the error logs are kept.
    QString dataFolder() const;
    // `VarLocalServidor`: "Diretorio_Servidor" (default "C:\KOLV_8\") + "KAVRO2014" and a
    // separator; the root of the generator's output folders. Not created here.
    QString varLocalServidor() const;

private:
    PathSettings paths_;
    ConnectionSettings connection_;
    QString tipo_;
};

} // namespace kavro
