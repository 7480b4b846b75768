#pragma once
// The registry of official bodies (`PR_ORGAOOFICIAL`) as its window edits it: the list, the
// checks of a save, the save and the deletion, each one transaction, and the look-ups of the
// supplier and of the tender typed in the window. Values are always bound.

#include "shell/db/connection.h"

#include <QString>

#include <optional>
#include <vector>

namespace kavro::cadastros {

struct DadosOrgaoOficial {
    std::optional<int> IDPESSOA;
    int CODIGO = 0; // 0 for a body not yet saved
    std::optional<int> CODIF;
    QString NOME; // the supplier's name; never stored
    std::optional<int> NUMLIC;
    QString PROCLIC;
    std::optional<int> TIPOORGAO;
    std::optional<db::Date> DTINI;
    QString LEI;
    std::optional<db::Date> DTLEI;
    QString ANOLEI;
    QString OBS;
    std::optional<db::Date> DTBAIXA;
    QString MOTIVOBAIXA;
};

// Every body, with its supplier's name, ordered by entity and code.
std::vector<DadosOrgaoOficial> carregarOrgaosOficiais(db::Connection& conexao);

enum class CampoOrgaoOficial { Fornecedor, NumeroLei, AnoLei, DataLei };
struct RecusaOrgaoOficial {
    QString mensagem; // title "Aviso"
    CampoOrgaoOficial campo;
};
// Why "Confirmar" refuses the body, or nothing. A new body needs a supplier that no other
// active body has; a body other than an unofficial vehicle (type 4) needs its law.
std::optional<RecusaOrgaoOficial>
recusaOrgaoOficial(db::Connection& conexao, const DadosOrgaoOficial& orgao, bool inserindo);

// Saves the body in one transaction; a new one takes the next code of the registry (codes are
// unique over all entities: publications name a body by its code alone). An edited body is
// found by its code and the entity it was read with ('entidadeLida'). Answers the code.
int gravarOrgaoOficial(db::Connection& conexao, const DadosOrgaoOficial& orgao, bool inserindo,
                       std::optional<int> entidadeLida = std::nullopt);
// Deletes the body as it was read.
void excluirOrgaoOficial(db::Connection& conexao, const DadosOrgaoOficial& orgao);

// The name of the supplier typed as 'codigo'; nothing when the text is no code or no supplier
// has it (an empty text is never looked up).
std::optional<QString> nomeFornecedor(db::Connection& conexao, const QString& codigo);
// The situation (`COMP`) of the tender whose process number is 'processo'; nothing when no
// tender has it. 3 = closed.
std::optional<int> situacaoLicitacao(db::Connection& conexao, const QString& processo);

} // namespace kavro::cadastros
