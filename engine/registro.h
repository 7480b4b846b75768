#pragma once
// The row the generator is on, as field functions and row checks see it: its columns by name,
// its position, the record counter and the run it belongs to.

#include "engine/execucao.h"
#include "engine/linhasorigem.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kavro::engine {

class Registro {
public:
    Registro(const LinhasOrigem& linhas, long long posicao, long long sequencia, Execucao& execucao)
        : linhas_(linhas), posicao_(posicao), sequencia_(sequencia), execucao_(execucao) {}

    // Text of a column as the database layer renders it (Windows-1252; CHAR keeps its blanks).
    std::string texto(std::string_view coluna) const { return linhas_.texto(indice(coluna)); }
    // The same without the blanks around it.
    std::string aparado(std::string_view coluna) const;
    // The trimmed text as the program's own text (for messages).
    QString mensagem(std::string_view coluna) const;
    db::Decimal decimal(std::string_view coluna) const { return linhas_.decimal(indice(coluna)); }
    std::int64_t inteiro(std::string_view coluna) const { return linhas_.inteiro(indice(coluna)); }
    bool nulo(std::string_view coluna) const { return linhas_.nulo(indice(coluna)); }
    std::optional<db::Date> data(std::string_view coluna) const {
        return linhas_.data(indice(coluna));
    }
    bool temColuna(std::string_view coluna) const { return linhas_.coluna(coluna) >= 0; }

    // Position (from 1) of the row in what is being read: the `LINHA` of the error log.
    long long posicao() const { return posicao_; }
    // `SEQ`: the record number this row gets in the file.
    long long sequencia() const { return sequencia_; }
    const ContextoRemessa& contexto() const { return execucao_.contexto(); }
    Execucao& execucao() const { return execucao_; }
    const LinhasOrigem& linhas() const { return linhas_; }

private:
    int indice(std::string_view coluna) const;

    const LinhasOrigem& linhas_;
    long long posicao_;
    long long sequencia_;
    Execucao& execucao_;
};

} // namespace kavro::engine
