#pragma once
// Sent marks of a file's rows: the keys of the rows written are gathered while the file is
// written and marked, many rows a statement, in the file's own transaction just before it is
// committed. Nothing is committed here.

#include "engine/layout.h"

#include <map>
#include <optional>

namespace kavro::engine {

class Marcador {
public:
    // 'linhas' gives the key columns, resolved once.
    Marcador(const MarcaEnviado& marca, const LinhasOrigem& linhas);
    void anotar(const LinhasOrigem& linhas);
    // Marks every row noted; answers how many rows the statements changed.
    long long aplicar(db::Transaction& transacao);
    long long anotados() const { return static_cast<long long>(chaves_.size()); }

    // The statement that marks 'linhas' rows at once.
    static std::string sql(const MarcaEnviado& marca, std::size_t linhas);

private:
    MarcaEnviado marca_;
    std::vector<int> colunas_;
    std::vector<db::Params> chaves_;
};

} // namespace kavro::engine
