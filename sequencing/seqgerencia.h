#pragma once
// `TDmSeqGerencia`: the sequence manager's data. Keeps the register's month rows for the
// listed tags, seeds still-zero months from the numbers already stored in the module's
// tables, clears past exercises and applies the user's corrections.

#include "sequencing/registro.h"
#include "shell/db/connection.h"
#include "shell/messagesink.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::seq {

inline const QString kMsgErroGravar = QStringLiteral("Erro ao Gravar o Registro!");

// `CdsEnt`: one row per entity.
struct EntidadeSeq {
    int empresa = 0;
    std::string idpessoa; // court code
    std::string nomeEnt;  // Windows-1252
    std::string cgc;      // digits only
    int tipoEnt = 0;
};

// The seeding operations, in the order "Atualizar Dados" runs them: name and tag.
struct OperacaoSemeadura {
    std::string_view nome; // `DiarioContabilidade2014`, `LiquidacaoQuantitativaEmpenho`, ...
    std::string_view tabela;
};
const std::vector<OperacaoSemeadura>& operacoesSemeadura();

class TDmSeqGerencia {
public:
    TDmSeqGerencia(std::shared_ptr<db::Connection> conexao, std::string mexer,
                   MessageSink& sink = messages());

    std::string IDPESSOA; // selected entity's court code
    std::string MEXER;    // exercise year
    int CRIANDOFORM = 0;

    // Opening the manager: fills `CdsEnt`, picks the client's entity (by CNPJ) and runs the
    // opening pass of "Atualizar Dados". False when it stopped (entity without court code,
    // or the pass failed); the reason has been shown.
    bool abrir(std::string_view cnpjCliente);
    const std::vector<EntidadeSeq>& CdsEnt() const { return cdsEnt_; }
    void carregarEntidades();

    // "Atualizar Dados": removes every row of earlier exercises, then ensures and seeds the
    // rows of IDPESSOA: all tags while CRIANDOFORM is 1, else 'tabela' only (none when
    // empty). One transaction: on failure nothing changes, "Erro ao Gravar o Registro!" is
    // shown and false returned. CRIANDOFORM ends at 0.
    bool AtualizarDados(std::string_view tabela = {});

    // Seeding of one tag inside 'tx' (the opening pass when CRIANDOFORM is 1).
    void semear(db::Transaction& tx, std::string_view tabela);
    // The thirteen month rows "00" to "12" of (IDPESSOA, MEXER, tag), inserted with 0.
    void garantirMeses(db::Transaction& tx, std::string_view tabela);

    // "Pesquisar": the register filtered by entity and tag (empty = any).
    std::vector<LinhaSeq> pesquisar(std::string_view idpessoa, std::string_view tabela) const;

    // Whether the user may change a row: a month already numbered in the database must
    // not be locked (the lock check shows its message).
    bool podeEditar(const LinhaSeq& linha);
    // "&Salvar": applies the edited rows in one transaction. Refuses (writing nothing) when
    // a row may not be edited; shows "Salvo com sucesso!" or "Erro ao Gravar o Registro!".
    bool salvar(const std::vector<LinhaSeq>& alteradas);

private:
    int mesTravaEntidade();

    std::shared_ptr<db::Connection> conexao_;
    MessageSink& sink_;
    std::vector<EntidadeSeq> cdsEnt_;
};

} // namespace kavro::seq
