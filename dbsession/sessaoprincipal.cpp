#include "dbsession/sessaoprincipal.h"

#include "dbsession/logdb.h"

namespace kavro::dbsession {

void desligarLogDaSessao(db::Connection& conexao, const SuiteConfig& config) {
    std::shared_ptr<ILogDB> log;
    try {
        log = TLogDB::criar(conexao.shared_from_this(),
                            DadosSessao::doSistema(config.installationKind()));
        log->iniciaLog();
    } catch (const std::exception&) {
        // The audit switch is the suite's; the program works on without it.
    }
    // Apart, so that a value the database refuses does not leave the program's changes logged.
    try {
        if (log) log->logDesligado();
    } catch (const std::exception&) {
    }
}

std::unique_ptr<TDM> abrirTDM(const QString& iniPath, bool conectar) {
    return std::make_unique<TDM>(iniPath, conectar, &desligarLogDaSessao);
}

} // namespace kavro::dbsession
