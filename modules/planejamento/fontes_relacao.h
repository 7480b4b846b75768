#pragma once
// What the two source windows read and write: the suite's application codes with their
// relation to a court combination, and the court's combinations with the names of their codes.

#include "shell/db/connection.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace kavro::planejamento {

// A row of `VINCODIGO` (texts as the window shows them).
struct CodigoAplicacao {
    QString VINGRUPO, VINCODIGO, DESCRICAO;
    QString VINCODIGO_TCE2; // the related combination's number
    QString VINCODIGO_TCE;  // the entity's own breakdown of the source
    QString TIPOREENVIO;    // "Ano Vínculo KOLV": "2013" or empty
    QString ENVIADO_TCE;    // "S" once reported

    QString codigo() const { return VINGRUPO + ' ' + VINCODIGO; }
    bool enviado() const { return ENVIADO_TCE.trimmed() == QLatin1String("S"); }
};

// A row of `PR_ASSOCIAFONTES` with the names of its codes and the source's permission.
struct Combinacao {
    int CODIGO = 0;
    QString FONTE, NOME_FONTE, ORIGEM, NOME_ORIGEM, APLICACAO, NOME_APLICACAO, DESDOBRAMENTO,
        NOME_DESDOBRAMENTO, DETALHAMENTO, NOME_DETALHAMENTO, PERM_DESDOBR, FONTE_STN;
    bool permiteDesdobrar() const { return PERM_DESDOBR.trimmed() != QLatin1String("N"); }
};

// Every application code, ordered by group and code.
std::vector<CodigoAplicacao> lerCodigosAplicacao(db::Connection& conexao);

// The relation window's filters, applied to the rows read: group begins with, code ends with,
// description contains (upper case); blank fields do not filter.
struct FiltroCodigos {
    QString grupo, codigo, descricao;
    bool aceita(const CodigoAplicacao& c) const;
};

// Saves the rows' relation, breakdown, year and sent mark, by group and code, in one
// transaction; the code and the description are not written. Throws the database's error
// after rolling back.
void gravarCodigosAplicacao(db::Connection& conexao, const std::vector<CodigoAplicacao>& linhas);

// The chooser's search fields; blank ones do not filter. The description is split at ";"
// into words that must all occur in the source's name, whatever their case.
struct FiltroCombinacoes {
    QString codigo, fonte, origem, aplicacao, desdobramento, detalhamento, descricao;
};

// The combinations that pass the filter, ordered by source, origin, application, breakdown
// and detail. Every typed value travels bound: a quote or a "%" is looked for as typed.
std::vector<Combinacao> lerCombinacoes(db::Connection& conexao,
                                       const FiltroCombinacoes& filtro = {});

// The combination numbered by a relation (the text of `VINCODIGO_TCE2`); none for a blank or
// unknown number.
std::optional<Combinacao> combinacao(db::Connection& conexao, const QString& relacao);

// The "Dados Detalhados" panel of both windows: each code with its name, one a line, and
// whether the source may be broken down.
QString textoDetalhes(const Combinacao& c);

// A code field of the chooser when the user leaves it: a source below 100 gets three digits,
// the other codes below 10 two; anything else stays as typed.
QString completarCodigo(const QString& texto, bool fonte);

} // namespace kavro::planejamento
