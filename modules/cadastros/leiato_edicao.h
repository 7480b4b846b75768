#pragma once
// What the act window changes in the registry: the two user marks of each act ("Enviado?",
// "Excluir SIMAM"), the publications of an act in the official bodies, and the deletion of
// an act. Every save is one transaction: a refused change leaves the database as it was and
// the database error goes up to the caller, which explains it.

#include "modules/cadastros/leiato_registro.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavro::cadastros {

// One row of `PR_PUBLICACAO_ORGAO_OFICIAL`, with the body's name for the grid.
struct PublicacaoLeiAto {
    std::int64_t PK_PR_PUBLICACAO_ORGAO_OFICIAL = 0; // 0 = a new row, keyed on save
    int CODIGO = 0;
    std::optional<int> IDPESSOA;
    int COD_LEIATO = 0;
    std::optional<db::Date> DT_PUBL;
    std::optional<int> COD_ORGAO;
    QString NOME; // the body's supplier name; never stored
    bool operator==(const PublicacaoLeiAto&) const = default;
};

// The publications of one act, by key.
std::vector<PublicacaoLeiAto> carregarPublicacoes(db::Connection& conexao, int codLeiAto);

struct OrgaoOficial {
    int CODIGO = 0;
    std::optional<int> IDPESSOA;
    QString NOME;
};
// The official body with that code in `PR_ORGAOOFICIAL`, when it exists.
std::optional<OrgaoOficial> localizarOrgaoOficial(db::Connection& conexao, int codigo);

// Why a publication cannot be saved (title "Aviso"), or nothing when it can.
std::optional<QString> recusaPublicacao(const PublicacaoLeiAto& p);

// The pending changes of the act window.
struct AlteracoesLeiAto {
    struct Marcas {
        std::int64_t PK_PR_LEIATO = 0;
        std::string ENVIADO_TCE, EXCLUIDO_SIMAM;
    };
    std::vector<Marcas> atos;
    std::vector<PublicacaoLeiAto> publicacoes; // new (key 0) or changed rows
    std::vector<std::int64_t> publicacoesExcluidas;
    bool vazia() const {
        return atos.empty() && publicacoes.empty() && publicacoesExcluidas.empty();
    }
};

// Applies the changes in one transaction. New publications get `CODIGO` 0, 'db' and a
// provisional negative key below every key in the table. Publications refused by
// `recusaPublicacao` raise std::invalid_argument before anything is written.
void gravarLeiAto(db::Connection& conexao, int db, const AlteracoesLeiAto& alteracoes);

// Deletes the act with that code and every publication of it, in one transaction.
void excluirLeiAto(db::Connection& conexao, int codigo);

// The window's search ("Pesquisar"): each criterion only when set.
struct FiltroLeiAto {
    std::optional<int> TIPO_COD, ESCOPO_COD;
    std::string TB, KOLV_CODIGO, KOLV_LEIATO; // Windows-1252, compared trimmed
    bool aceita(const AtoLei& a) const;
};

// The choices of the filter lists (`ATUALIZA_COMBOS`), "Todos" first. Types read
// "001 - Lei Ordinária", scopes "03 - LOA"; sources show their label and keep their tag.
struct OpcoesFiltroLeiAto {
    QStringList tipos, escopos;
    std::vector<std::pair<QString, QString>> cadastros; // (label, tag); ("Todos", "T") first
};
OpcoesFiltroLeiAto ATUALIZA_COMBOS(const RegistroLeiAto& registro);
// The code at the head of a filter choice ("003 - Decreto" gives 3); nothing for "Todos".
std::optional<int> codigoDaOpcao(const QString& opcao, int digitos);

} // namespace kavro::cadastros
