// "MovimentoPrograma": what happened to the plan's programmes in the month.

#include "modules/planejamento/atos_ppa.h"

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

// A movement the updater found without a law: its act fields stay empty.
void semLei(const Registro& r, Achados& achados) {
    // CODLEI is read straight from the query's row, so this test depends on the column staying in
    // the select list.
    if (!r.nulo("CODLEI")) return;
    // The row has no law to be identified by, so the message points to the programme number.
    achados.registrar(QStringLiteral(". "),
                      QStringLiteral("Informe a meta para o programa.\rMÓDULO PPA - CADASTRO DE "
                                     "METAS/PROGRAMAS DO PPA (PROGRAMA Nº ") +
                          r.mensagem("PROGRAMA") + ")");
}

// Shared by the law and the altering act fields; both names must match columns of the query.
const Ato kLei{.lei = "CODLEI", .colunaTag = "TABELA"};

// The query does not join the law table, which is why a movement with a null CODLEI still comes
// through and reaches semLei. An inner join on the law would drop those rows and their finding
// with them.
const bool registrado = registrarLayout({
    .nome = "MovimentoPrograma",
    .legenda = QStringLiteral("Movimento dos Programas."),
    .consulta = "SELECT M.PROGRAMA, M.CODLEI, M.TABELA, M.TIPOMOV, M.DTMOV, M.DESCRICAO,"
                " M.FINALISTICO, M.OBJETIVO, M.NOTA FROM PR_MOVIMENTOPROGRAMA M"
                " WHERE M.IDPESSOA = :ENTIDADE AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY M.PROGRAMA, M.DTMOV, M.SEQ_ORDCRO",
    .campos = {codigoEntidade(), N("cdPrograma", 4, "PROGRAMA"), S("nrLeiAto", 7, ato(kLei)),
               S("tpRegistro", 2, fixo("1")), N("tpMovimento", 1, "TIPOMOV"),
               DTRACO("dtMovimento", 10, "DTMOV"), S("dsPrograma", 250, "DESCRICAO"),
               S("stFinalistico", 1, "FINALISTICO"), S("dsObjetivo", 250, "OBJETIVO"),
               S("nrLeiAtoAlteracao", 7, atoAlteracao(kLei)), S("dsNota", 250, "NOTA")},
    .validarLinha = semLei,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
