#pragma once
// The import of persons into `PR_PESSOAAM` from the suite's own tables: the candidate list of
// one source with its marks (blank field, repeated document, wrong check digits), the user's
// choice and the import of the chosen rows in one transaction. The window only shows it.

#include "modules/cadastros/pessoaam_registro.h"

#include <QString>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::cadastros {

// The sources, in the order of the radio group: the item index selects the code.
struct OrigemImportacao {
    std::string_view codigo; // "DE", "AU", ...
    QString legenda;         // "Fornecedores", ...
};
const std::vector<OrigemImportacao>& origensImportacao();

// One row of the candidate list (texts in Windows-1252).
struct Candidato {
    std::string ORIGEM;
    std::string PROBLEMA;       // "", "B", "D" or "I"
    std::string IMPORTADO;      // "S" when the registry already holds the document
    std::string IMPORTAR = "N"; // the user's choice
    std::string CNPJCREDOR;     // the document without ".", "-" and "/"
    std::string NOME, ENDER, CEP, UF, IBGE;
    int TIPODOC = kCpf;
};

// What the window reports while it works: the total, then one step per candidate.
using ProgressoImportacao = std::function<void(int atual, int total)>;

class ImportacaoPessoas {
public:
    // `CARREGA_SQL`: runs the source query of 'origem', marks the candidates and leaves them
    // ordered by document. An unknown code gives an empty list. The duplicate list is emptied
    // first, as choosing another source does.
    void CARREGA_SQL(db::Connection& conexao, std::string_view origem,
                     const ProgressoImportacao& progresso = {});

    const std::vector<Candidato>& candidatos() const { return candidatos_; }
    bool vazia() const { return candidatos_.empty(); }
    void fechar();

    // A click on the "Importar" cell. Answers the message to show when the choice was refused
    // (the person was already imported), else an empty text.
    QString alternarImportar(std::size_t indice);
    // "Marcar/Desmarcar Todos": never selects a blank or repeated document.
    void marcarTodos(bool marcar);

    // The positions of the candidates that the "Documento" and "Nome" boxes let through
    // (document prefix, name part without regard to case); both empty: all.
    std::vector<std::size_t> filtrar(std::string_view documento, std::string_view nome) const;

    bool duplicado(int tipoDoc, std::string_view doc) const;

    // "Importar": appends the chosen, not yet imported candidates in one transaction. On
    // success the list is closed; on failure nothing is stored and the list stays.
    ResultadoGravacao importar(db::Connection& conexao);

private:
    std::vector<Candidato> candidatos_;
    std::set<std::pair<int, std::string>, std::less<>> duplicados_;
};

} // namespace kavro::cadastros
