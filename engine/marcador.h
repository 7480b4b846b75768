#pragma once
// Sent marks of a file's rows: one prepared statement in the file's own transaction, its
// parameters taken from the row just written. Nothing is committed here: the engine commits
// the file's transaction only once the file is complete on disk.

#include "engine/layout.h"

namespace kavro::engine {

class Marcador {
public:
    // 'linhas' gives the columns the statement binds, resolved once.
    Marcador(db::Transaction& transacao, const MarcaEnviado& marca, const LinhasOrigem& linhas);
    void marcar(const LinhasOrigem& linhas);
    long long marcados() const { return marcados_; }

private:
    db::Statement comando_;
    std::vector<int> colunas_;
    db::Params valores_;
    long long marcados_ = 0;
};

} // namespace kavro::engine
