// "SituacaoConvenio": the situations the entity's agreements went through in the month.
// Only the run entity's agreements: the situations of another entity's agreements are that
// entity's to send.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "SituacaoConvenio",
    .legenda = QStringLiteral("Situação Convênio"),
    .consulta = "SELECT S.CONVENIO, C.ANO, S.SEQ, S.DTOPER, S.TIPO, S.MOTIVO"
                " FROM CADCONVSITUACAO S INNER JOIN CADCONV C ON C.CONVENIO = S.CONVENIO"
                " INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA"
                " WHERE E.CODAUDESP = :ENTIDADE AND S.DTOPER BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY S.CONVENIO, C.ANO, S.SEQ",
    .campos = {N("idPessoa", 7, entidade), S("nrConvenio", 10, "CONVENIO"),
               S("nrAnoConvenio", 4, "ANO"), S("nrSequencia", 4, "SEQ"),
               DTRACO("dtSituacao", 10, "DTOPER"), S("tpSituacao", 2, "TIPO"),
               S("dsMotivo", 250, "MOTIVO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
