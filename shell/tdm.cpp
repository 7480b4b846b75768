/*
 * Starts the program's data access: the constructor reads and verifies the configuration, creates
 * the output folder, then opens the main connection and the client parameters that use it. The
 * previous year's and PCASP connections wait for their first use and are then kept for later
 * calls. Each of these openings first checks for the client library, then goes through conectar(),
 * which turns a database error into a StartupError fit to be shown.
 */
#include "shell/tdm.h"

#include "shell/apperror.h"
#include "shell/configerror.h"
#include "shell/cp1252.h"
#include "shell/db/cliente.h"
#include "shell/verificacaoconfig.h"

#include <QDir>

namespace kavro {

TDM::TDM(const QString& iniPath, bool conectar, const AoConectar& aoConectar)
    : ini_(IniFile::open(iniPath)), config_(ini_) {
    // Nothing is created or opened on a configuration that does not hold together.
    verificarConfiguracao(ini_, config_);
    VarLocalServidor = config_.varLocalServidor();
    // Only a folder of this machine is created: a Windows path read on another system is not.
    if (QDir::isAbsolutePath(VarLocalServidor) && !QDir().mkpath(VarLocalServidor))
        throw ConfigError(QStringLiteral("Não é possível criar o diretório: ") + VarLocalServidor);
    VarLocalArquivos = VarLocalServidor;
    // Stopping here leaves conexao_ and cadCli_ null, so CadCli() and entidades(), which
    // dereference them, need an object built with 'conectar' true.
    if (!conectar) return;
    verificarBiblioteca();
    // The bool parameter hides the method of the same name, hence "this->".
    conexao_ = this->conectar(config_.mainDatabase());
    if (aoConectar) aoConectar(*conexao_, config_);
    cadCli_ = std::make_unique<TCadCli>(conexao_, -1);
}

TDM::~TDM() = default;

void TDM::verificarBiblioteca() const {
    // A plain path is opened by the embedded engine: without it nothing can be read.
    if (const auto falta = db::bibliotecaAusente(!config_.isServerMode()))
        throw StartupError(
            QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não "
                           "foi encontrado (") +
            QString::fromStdString(*falta) +
            QStringLiteral(") !!! \r\rSOLUÇÃO:\rInstale o servidor Firebird 3 (pacote "
                           "\"firebird3.0-server-core\") ou informe o \"Servidor\" no KOLV.INI."
                           "\r\rO Sistema será finalizado."));
}

db::ConnectParams TDM::parametros(const QString& local) const {
    db::ConnectParams p;
    p.location = local.toStdString();
    // The account goes out in Windows-1252, matching the charset below, while the location above
    // is UTF-8, as toStdString() yields.
    p.user = toCp1252(config_.connection().user);
    p.password = toCp1252(config_.connection().password);
    p.charset = "WIN1252";
    return p;
}

std::shared_ptr<db::Connection> TDM::conectar(const QString& local) const {
    try {
        return db::Connection::attach(parametros(local));
    } catch (const db::DbError& e) {
        // The extra explanation appears only for this one error code; the database's own text
        // follows in either case.
        const QString porque =
            e.hasGds(kGdsBancoAbertoPorOutroPrograma)
                ? explicacaoBancoAbertoPorOutroPrograma() + QStringLiteral("\r\r")
                : QString();
        throw StartupError(QStringLiteral("Não foi possível conectar ao banco de dados ") + local +
                           QStringLiteral("\r") + porque + textoDoErro(e));
    }
}

db::Connection& TDM::ConexaoAnt() {
    if (!conexaoAnt_) verificarBiblioteca();
    // The pointer is set only after a successful attach, so a failed attempt throws and the next
    // call tries again.
    if (!conexaoAnt_) conexaoAnt_ = conectar(config_.previousDatabase());
    return *conexaoAnt_;
}

bool TDM::testarBanco(const QString& arquivo, const QString& codigo) const {
    try {
        // The trial connection is separate from the kept ones. In server mode, resolving "TD" may
        // create its folder, and a failure there also counts as false.
        db::Connection::attach(parametros(config_.resolve(codigo) + arquivo))->close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

db::Connection& TDM::ConexaoPCASP() {
    // The trial comes before the lasting connection so that a database that cannot be opened gets
    // the message below. In local mode "TB" and "TD" resolve to the same folder.
    if (!conexaoPcasp_) {
        verificarBiblioteca();
        const QString arquivo = QStringLiteral("TCE_PCASP.FDB");
        // The server reaches the file through "TB"; this workstation checks it through "TD".
        if (!testarBanco(arquivo,
                         config_.isServerMode() ? QStringLiteral("TB") : QStringLiteral("TD")))
            throw StartupError(QStringLiteral("Base de Dados do sistema não encontrada ") +
                               arquivo + QStringLiteral("!!! O Sistema será finalizado."));
        conexaoPcasp_ = conectar(config_.pcaspDatabase());
    }
    return *conexaoPcasp_;
}

Entidades& TDM::entidades() {
    if (!entidades_) {
        entidades_.emplace();
        entidades_->carregar(*conexao_);
    }
    return *entidades_;
}

} // namespace kavro
