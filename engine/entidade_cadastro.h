#pragma once
// The suite's entities (`TABEMPRESA`) as the entity configuration window edits them: every
// entity read at once, edits posted to an in-memory cache, and the cache sent to the
// database in one transaction. Entities are never created nor deleted here.

#include "shell/db/connection.h"

#include <QString>

#include <map>
#include <vector>

namespace kavro::engine {

// The columns the window edits, besides the read-only `EMPRESA` and `NOME`.
const std::vector<const char*>& colunasEntidade();

struct Entidade {
    int EMPRESA = 0;
    QString NOME;
    std::map<QString, QString> campos; // column -> value; NULL reads as empty
};

class CdsEntidade {
public:
    // "SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC": reads every entity and drops the cache.
    void abrir(db::Connection& conexao);
    const std::vector<Entidade>& linhas() const { return linhas_; }

    // Posts a row's edit to the cache (columns outside colunasEntidade() are refused).
    void postar(int linha, const std::map<QString, QString>& campos);
    bool temAlteracoes() const;

    // Sends the cached changes in one transaction; the first rejected change rolls it back,
    // keeps the cache for another attempt and answers false ('erro' says why).
    bool gravar(db::Connection& conexao, QString* erro = nullptr);

private:
    std::vector<Entidade> lidas_, linhas_;
};

} // namespace kavro::engine
