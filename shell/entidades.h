#pragma once
// The suite's entities (city hall, chamber, funds), as every run and window reads them.

#include "shell/db/connection.h"

#include <optional>
#include <string>
#include <vector>

namespace kavro {

struct Entidade {
    int empresa = 0;       // suite entity number
    std::string nome;      // Windows-1252
    std::string codaudesp; // court organ code; empty when the entity cannot be reported
    int tipo = 0;          // 1 city hall, 2 excluded from some files
    std::string poder;
    std::string cgc;
    std::optional<db::Date> trava, travadiario;

    // "001", as the entity choices show it.
    std::string numero() const;
};

// `CdsEmpresa`: every entity, looked up by number.
class Entidades {
public:
    void carregar(db::Connection& conexao);
    const std::vector<Entidade>& todas() const { return lista_; }
    const Entidade* porNumero(int empresa) const;
    // Court code of an entity number; empty when no entity has that number.
    std::string codAudesp(int empresa) const;
    int tipo(int empresa) const;

private:
    std::vector<Entidade> lista_;
};

} // namespace kavro
