#pragma once
// The registry of persons not under the court's jurisdiction (`PR_PESSOAAM`): one row per
// person, keyed by document type and number. Hand maintenance (validation, save, delete)
// and the in-memory copy that other generators ask whether a person is registered.
// Texts are Windows-1252 bytes, as stored; messages are QString.

#include "shell/db/connection.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavro::cadastros {

// Document types of the registry.
enum TipoDocumento : int { kCpf = 2, kCnpj = 3, kOutroDocumento = 4 };

struct ChavePessoa {
    int TIPODOC = 0;
    std::string DOC;
    auto operator<=>(const ChavePessoa&) const = default;
};

struct PessoaAM {
    std::optional<int> TIPODOC; // empty while the user has not chosen one
    std::string DOC, NOME, ENDERECO;
    std::optional<int> IBGE;
    std::string UF, CEP;
    std::string ENVIADO, EXCLUIDO_SIMAM; // read-only here: written by the court's side
    std::optional<db::Timestamp> DTENVIO, DTCAD;
    std::string FOLHA_INCORP = "N";
};

// The whole registry, ordered by key.
std::vector<PessoaAM> carregarPessoas(db::Connection& conexao);

// `ENVIADO` = "S" or a generation date: the person was written to a file sent for validation
// and may no longer be deleted.
bool pessoaEnviada(const PessoaAM& p);

// `VALIDAR_CAMPOS`: one message per blank field, in the window's order, then (for a new row
// whose key is filled) "Tipo de documento e Nº de documento já existe na base de dados!".
// Empty when the row may be saved.
std::vector<QString> VALIDAR_CAMPOS(const PessoaAM& p, bool novo, db::Connection& conexao);

// The outcome of a change applied in one transaction. When the database refused it,
// `erroBanco` holds the server's text, for `Traduzir_Erro_Banco`; `mensagem` is what the
// window shows after it ("Erro ao Gravar o Registro!", "Salvo com sucesso!", ...).
struct ResultadoGravacao {
    bool ok = false;
    QString mensagem;
    QString erroBanco;
};

// Inserts (no 'original') or updates the row whose key was 'original', in one transaction.
// Validates first; a refused validation returns its first message and writes nothing.
// The sent marks are never written: an update keeps the stored ones.
ResultadoGravacao gravarPessoa(db::Connection& conexao, const PessoaAM& p,
                               const std::optional<ChavePessoa>& original);

// Deletes one person in one transaction, unless it was sent (read again inside the
// transaction, so that a stale window cannot delete a person sent meanwhile).
ResultadoGravacao excluirPessoa(db::Connection& conexao, const ChavePessoa& chave);

// Municipalities of a state for the municipality box: (CODIGO, NOMECIDADE) ordered by name;
// the client record's state `EST` when 'uf' is blank.
std::vector<std::pair<std::string, std::string>> municipiosDaUf(db::Connection& conexao,
                                                                std::string_view uf);

// The document as the court wants it: without ".", "-" and "/".
std::string documentoSemPontuacao(std::string_view doc);

// In-memory copy of the registry for the checks of other modules (commitment details,
// contract parties). Documents are kept without punctuation, so a person typed with dots is
// found by its digits whether or not "PessoaAM" ran before.
class PessoasRegistradas {
public:
    void carregar(db::Connection& conexao);
    bool carregada() const { return carregada_; }
    void fechar();
    bool contem(int tipoDoc, std::string_view doc) const;
    std::size_t tamanho() const { return chaves_.size(); }

private:
    std::set<ChavePessoa, std::less<>> chaves_;
    bool carregada_ = false;
};

// The copy of a connection's registry, loaded on first use; `recarregarPessoas` refreshes it
// (the "PessoaAM" generator does so on every run). Safe to call from the run's thread.
bool Pessoa_Cadastrada(db::Connection& conexao, int tipoDoc, std::string_view doc);
void recarregarPessoas(db::Connection& conexao);

} // namespace kavro::cadastros
