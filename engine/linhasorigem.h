#pragma once
// Where a file's rows come from: a database cursor, or rows built in memory (a fixed set, a
// local file, values computed from other queries). The generator reads both the same way.

#include "shell/db/connection.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::engine {

class LinhasOrigem {
public:
    virtual ~LinhasOrigem() = default;
    virtual bool proxima() = 0;
    // Column index by name, without regard to case; -1 when absent.
    virtual int coluna(std::string_view nome) const = 0;
    virtual std::vector<std::string> colunas() const = 0;
    virtual bool nulo(int i) const = 0;
    // Text as the database layer renders it (Windows-1252, decimal comma, "DD/MM/YYYY").
    virtual std::string texto(int i) const = 0;
    // A view of the text without copying, when the source can give one.
    virtual std::optional<std::string_view> textoDireto(int i) const = 0;
    virtual db::Decimal decimal(int i) const = 0;
    virtual std::int64_t inteiro(int i) const = 0;
    virtual std::optional<db::Date> data(int i) const = 0;
    // The value as a statement parameter takes it, with its own type.
    virtual db::Param parametro(int i) const = 0;
};

std::unique_ptr<LinhasOrigem> linhasDoCursor(db::Cursor cursor);

// Rows held in memory: named columns, each value a text in the database layer's forms (or
// NULL). Numbers are read from that text ("1234,5"), dates from "DD/MM/YYYY".
class TabelaLinhas {
public:
    explicit TabelaLinhas(std::vector<std::string> colunas) : colunas_(std::move(colunas)) {}
    TabelaLinhas& linha(std::vector<std::optional<std::string>> valores);
    const std::vector<std::string>& colunas() const { return colunas_; }
    const std::vector<std::vector<std::optional<std::string>>>& linhas() const { return linhas_; }

private:
    std::vector<std::string> colunas_;
    std::vector<std::vector<std::optional<std::string>>> linhas_;
};

std::unique_ptr<LinhasOrigem> linhasDaTabela(TabelaLinhas tabela);

} // namespace kavro::engine
