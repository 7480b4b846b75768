#pragma once
// The registry of module responsibles (`PR_RESPONSAVELMODULO`) as its window edits it: the
// modules, the list, the checks of a save in the window's order, the save and the deletion,
// each one transaction. Values are always bound.

#include "shell/db/connection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kavro::cadastros {

// The court's reporting modules, code 1 to 11 in order.
const QStringList& modulosResponsavel();

struct DadosResponsavelModulo {
    std::optional<int> IDPESSOA;
    std::optional<int> CODIGO;
    std::optional<int> TIPOMODULO;
    std::optional<int> CODIF;
    QString NOME; // the supplier's name; never stored
    std::optional<int> TIPORESP;
    std::optional<db::Date> DATAINI, DTBAIXA;
    QString MOTIVO;
};

// Every responsible, with the supplier's name, by module, entity and code.
std::vector<DadosResponsavelModulo> carregarResponsaveis(db::Connection& conexao);
// The next code over all entities.
int proximoCodigoResponsavel(db::Connection& conexao);

enum class CampoResponsavel { Codigo, Entidade, Responsavel, Tipo, DataInicio };
struct RecusaResponsavel {
    QString mensagem;
    QString titulo;
    CampoResponsavel campo;
    std::optional<int> novoCodigo; // a code already in use gives way to a free one
};
// Why "Confirmar" refuses the responsible, in the window's order, or nothing. 'codigoLido' is
// the code the row had when read (nothing for a new row).
std::optional<RecusaResponsavel> recusaResponsavel(db::Connection& conexao,
                                                   const DadosResponsavelModulo& r,
                                                   std::optional<int> codigoLido);
// The code check alone (leaving "Código").
std::optional<RecusaResponsavel> codigoEmUso(db::Connection& conexao,
                                             const DadosResponsavelModulo& r,
                                             std::optional<int> codigoLido);

// Saves in one transaction; an edited row is found by the entity and code it was read with.
void gravarResponsavel(db::Connection& conexao, const DadosResponsavelModulo& r,
                       const DadosResponsavelModulo* lido);
void excluirResponsavel(db::Connection& conexao, const DadosResponsavelModulo& r);

} // namespace kavro::cadastros
