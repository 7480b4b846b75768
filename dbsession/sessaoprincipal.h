#pragma once
// The main connection's session in the suite's database: the program's own changes are not
// audited.

#include "shell/tdm.h"

#include <memory>

namespace kavro::dbsession {

// Tells the database who the session is and switches its log off. Errors are ignored: a suite
// without the procedure still opens.
void desligarLogDaSessao(db::Connection& conexao, const SuiteConfig& config);

// The base data module, with the session's log switched off each time the main connection
// has connected.
std::unique_ptr<TDM> abrirTDM(const QString& iniPath, bool conectar = true);

} // namespace kavro::dbsession
