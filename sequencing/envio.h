#pragma once
// One page of the sent-data window in memory: the rows its query read, the flag and court
// sequence edits posted to them, the filter that chooses the rows shown, and the save that
// sends every change of the page in one transaction or none at all.

#include "sequencing/envio_paginas.h"
#include "shell/db/connection.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace kavro {
class ProgressSink;
}

namespace kavro::seq {

// A value as read: NULL, an integer, a text or a date.
using ValorEnvio = std::variant<std::monostate, std::int64_t, QString, db::Date>;

QString textoValor(const ValorEnvio& v);

struct RecusaEnvio {
    int linha = -1;   // index in linhas()
    QString registro; // the row as the clerk knows it: "Balco 1111101"
    QString motivo;   // the database's text, or why the row was not found
};

class CdsEnvio {
public:
    explicit CdsEnvio(const PaginaEnvio& pagina) : pagina_(pagina) {}
    const PaginaEnvio& pagina() const { return pagina_; }

    // Reads the page's rows, dropping any unsaved change and keeping the filter.
    // 'exercicio' is the working year, for the pages that depend on it.
    void abrir(db::Connection& conexao, int exercicio);

    int coluna(const QString& nome) const; // -1 when the page has no such column
    int totalLinhas() const { return static_cast<int>(linhas_.size()); }
    const ValorEnvio& valor(int linha, int coluna) const;
    QString texto(int linha, const QString& coluna) const;
    bool enviado(int linha) const; // the flag is "S"

    // The rows that pass the filter, in the order read.
    const std::vector<int>& visiveis() const { return visiveis_; }
    // The filter fields' texts, in the page's order (a masked field as it is shown).
    void filtrar(const std::vector<QString>& textos);

    // A click on the flag: "S" becomes "N", anything else "S".
    void alternar(int linha);
    // Every row shown gets "S" (or "N"); one step of 'progresso' per row.
    void marcarTodos(bool marcar, ProgressSink& progresso);
    // The court sequence of a supplier account: empty is NULL; anything but a whole number
    // is refused (false).
    bool definirSeqTce(int linha, const QString& texto);

    bool temAlteracoes() const;
    // Sends every changed row in one transaction: the first refused row rolls all of them
    // back and the page keeps its changes for another attempt.
    std::optional<RecusaEnvio> gravar(db::Connection& conexao);

    QString descreverLinha(int linha) const;

private:
    void definir(int linha, const QString& coluna, ValorEnvio valor);
    bool alterada(int linha) const;

    const PaginaEnvio& pagina_;
    std::map<QString, int> indices_;
    std::vector<std::vector<ValorEnvio>> lidas_, linhas_;
    std::vector<QString> filtro_;
    std::vector<int> visiveis_;
};

} // namespace kavro::seq
