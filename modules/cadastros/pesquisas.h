#pragma once
// The suppliers and tenders that the registry windows let the clerk choose from. The typed
// text is bound and its wildcards escaped: it matches as written.

#include "shell/db/connection.h"

#include <QString>

#include <vector>

namespace kavro::cadastros {

struct Escolha {
    int codigo = 0;
    QString texto;                // what is copied to the window (name, process number)
    std::vector<QString> colunas; // what the list shows
};

// Suppliers whose name contains 'nome' (any case), by name; at most 'limite'.
std::vector<Escolha> pesquisarFornecedores(db::Connection& conexao, const QString& nome,
                                           int limite = 500);
// Tenders whose process number or modality contains 'texto', by number.
std::vector<Escolha> pesquisarLicitacoes(db::Connection& conexao, const QString& texto,
                                         int limite = 500);

// 'texto' as a LIKE pattern that contains it: "%", "_" and the escape "\" lose their meaning.
QString padraoContem(const QString& texto);

} // namespace kavro::cadastros
