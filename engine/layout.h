#pragma once
// A court layout as a declaration: its name, when it runs, its query (run-context values
// bound, never pasted), its fields (kind, width, source) and its optional row hooks.
// The generator cycle that reads it is written once, in the engine.

#include "shell/db/connection.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::engine {

class TDmGerar;

// The row the generator is on, as hooks and computed fields see it.
class Registro {
public:
    Registro(const db::Cursor& cursor, long long posicao) : cursor_(cursor), posicao_(posicao) {}
    // Text of a column as the database layer renders it (Windows-1252).
    std::string texto(std::string_view coluna) const { return cursor_.text(cursor_.index(coluna)); }
    db::Decimal decimal(std::string_view coluna) const {
        return cursor_.decimal(cursor_.index(coluna));
    }
    std::int64_t inteiro(std::string_view coluna) const {
        return cursor_.integer(cursor_.index(coluna));
    }
    bool nulo(std::string_view coluna) const { return cursor_.isNull(cursor_.index(coluna)); }
    const db::Cursor& cursor() const { return cursor_; }
    // Position (from 1) of the row in the query: the `LINHA` of the error log.
    long long posicao() const { return posicao_; }

private:
    const db::Cursor& cursor_;
    long long posicao_;
};

struct Consulta {
    std::string sql;
    db::Params params;
};

// One field of the court's table.
struct Campo {
    std::string_view nome; // the court's field name, for messages
    std::string_view tipo; // formatter kind: "S", "N", "V", ...; empty = the value as stored
    int tamanho = 0;
    std::string_view coluna; // source column of the query ...
    std::function<std::string(const Registro&, const TDmGerar&)> valor; // ... or a computed value
};

// Field constructors that read like the court's table: S("codigo", 7, "COLUNA").
Campo campo(std::string_view tipo, std::string_view nome, int tamanho, std::string_view coluna);
Campo campo(std::string_view tipo, std::string_view nome, int tamanho,
            std::function<std::string(const Registro&, const TDmGerar&)> valor);
// The entity's court code (`IDPESSOA`), S 7, written first by most layouts.
Campo codigoEntidade(std::string_view nome = "idPessoa");

struct Layout {
    std::string_view nome; // the court's layout name; the file is nome + ".txt"
    QString legenda;       // progress caption ("Leis e Atos.")
    // When false for the run, the generator does nothing (no file, no result row).
    std::function<bool(const TDmGerar&)> quando;
    std::function<Consulta(const TDmGerar&)> consulta;
    std::vector<Campo> campos;
    // Whole-file check run before the query; true (findings) leaves the file empty, with errors.
    std::function<bool(TDmGerar&)> verificacao;
    // Row check; true when it recorded findings. The row is still written.
    std::function<bool(const Registro&, TDmGerar&)> validarLinha;
    // After a row is written (sent marks and the like).
    std::function<void(const Registro&, TDmGerar&)> aposLinha;
};

// Layouts register themselves at start-up from their own files.
bool registrarLayout(Layout layout);
const Layout* encontrarLayout(std::string_view nome);

} // namespace kavro::engine
