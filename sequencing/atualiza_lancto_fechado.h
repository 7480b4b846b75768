#pragma once
// Closing-entry groups of the accounting journal (`ATUALIZA_LANCTO_FECHADO`): every run of
// the month's entries with the same event, date and kind shares one number in
// `CONDIA_TCE.SEQ_SAGRES`, drawn after the largest number of the whole journal. The
// journal routine of a monthly run calls it first and copies each entry's group number.
//
// One transaction, as the numbering routines: it takes the entity's run row and the
// journal's own run row (the groups are numbered across the whole journal and reach the
// budget-control entries of other entities), clears the month's old numbers, numbers the
// groups and commits. Any failure rolls everything back.

#include "sequencing/atualiza_rotinas.h"

#include <QString>

#include <cstdint>

namespace kavro::seq {

inline const QString kTituloLanctoFechado = QStringLiteral("DiarioContabilidade.");
inline const QString kAguardeLimpandoFechado = QStringLiteral(
    "Aguarde: Refazendo Sequência de Fechamento de Débito X Crédito. Atualização Demorada!");
inline const QString kAguardeNumerandoFechado =
    QStringLiteral("Aguarde: Atualizando sequência de Fechamento de Débito X Crédito.");

struct ResultadoFechamento {
    std::int64_t limpas = 0;   // entries whose earlier group number was cleared
    std::int64_t primeiro = 0; // first group number given; 0 when none
    std::int64_t grupos = 0;   // numbers given (the last is primeiro + grupos - 1)
    std::int64_t linhas = 0;   // entries numbered
};

// The month's groups for the entity of 'ctx'. Database failures propagate (db::DbError,
// AtualizacaoConcorrente) after the transaction has been rolled back.
ResultadoFechamento ATUALIZA_LANCTO_FECHADO(const ContextoRotina& ctx);

// The IDPESSOA of the journal's run row in PR_ATUALIZA_EXECUCAO (no court code looks so).
inline constexpr std::string_view kExecucaoDiario = "DIARIO";

} // namespace kavro::seq
