#pragma once
// The base data module: the configuration, the three connections and the client
// parameters. Lives as long as the program.

#include "shell/cadcli.h"
#include "shell/entidades.h"
#include "shell/inifile.h"
#include "shell/suiteconfig.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kavro {

// Start-up cannot go on: the message is the one to show, the caption its box's.
class StartupError : public std::runtime_error {
public:
    StartupError(const QString& message,
                 const QString& caption = QStringLiteral("Erro na Base de Dados"))
        : std::runtime_error(message.toStdString()), message_(message), caption_(caption) {}
    const QString& message() const { return message_; }
    const QString& caption() const { return caption_; }

private:
    QString message_, caption_;
};

class TDM {
public:
    // Run on the main connection each time it has connected, before anything reads through
    // it (the session's settings in the database live above this layer).
    using AoConectar = std::function<void(db::Connection&, const SuiteConfig&)>;

    // Reads "KOLV.INI" at 'iniPath' (StartupError / ConfigError on failure). 'conectar'
    // false leaves every connection closed (the command line's offline view).
    explicit TDM(const QString& iniPath, bool conectar = true, const AoConectar& aoConectar = {});
    ~TDM();

    const IniFile& ini() const { return ini_; }
    IniFile& ini() { return ini_; }
    const SuiteConfig& config() const { return config_; }

    std::shared_ptr<db::Connection> Conexao() const { return conexao_; }
    db::Connection& ConexaoAnt();   // opened on first use
    db::Connection& ConexaoPCASP(); // opened on first use
    TCadCli& CadCli() { return *cadCli_; }
    // `CdsEmpresa`, read on first use.
    Entidades& entidades();

    QString VarLocalServidor;
    QString VarLocalArquivos;

    // Whether a database can be opened: connect to the resolved code + file and disconnect.
    bool testarBanco(const QString& arquivo, const QString& codigo) const;

private:
    void verificarBiblioteca() const;
    db::ConnectParams parametros(const QString& local) const;
    std::shared_ptr<db::Connection> conectar(const QString& local) const;

    IniFile ini_;
    SuiteConfig config_;
    std::shared_ptr<db::Connection> conexao_, conexaoAnt_, conexaoPcasp_;
    std::unique_ptr<TCadCli> cadCli_;
    std::optional<Entidades> entidades_;
};

} // namespace kavro
