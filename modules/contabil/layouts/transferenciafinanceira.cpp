// "TransferenciaFinanceira": the month's financial transfers between entities of the
// municipality, each with the other entity, the direction and the treasury movement.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/numeracao_tesouraria.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The select stops at a bare WHERE, so kTabelaDoMes has to supply the whole condition, and ORDER
// BY follows it. Two numbers of each row come from different updater items: nrTransferencia from
// "Transferência Financeira", and nrMovimentoCaixaBanco from the item that origemMovimento picks
// by TIPOOPER. A row with TIPOOPER "1" takes its number from the cash item, "2" from the bank
// account item, and another kind carries none. Both year fields take the run's exercise, not a
// column of the row.
const bool registrado = registrarLayout({
    .nome = "TransferenciaFinanceira",
    .legenda = QStringLiteral("Transferência Financeira"),
    .consulta = std::string("SELECT X.CODIGO, X.IDPESSOA_ORIGDEST, X.TIPOOPER, X.TIPOFLUXO,"
                            " X.TIPONATUR, X.VALOR, X.DTLAN, X.SEQ_CAIXABANCO"
                            " FROM PR_TRANSFERENCIAFINANCEIRA X WHERE") +
                kTabelaDoMes + " ORDER BY X.CODIGO",
    .campos = {codigoEntidade(),
               numerado(N("nrTransferencia", 9, "CODIGO"), atualizacao("Transferência Financeira")),
               Bruto("nrAnoTransferencia", exercicio),
               S("idPessoaOrigemDestino", 7, "IDPESSOA_ORIGDEST"), S("tpOperacao", 1, "TIPOOPER"),
               S("tpFluxo", 1, "TIPOFLUXO"), S("tpNatureza", 1, "TIPONATUR"),
               V("vlTransferencia", 16, "VALOR"), DTRACO("dtTransferencia", 10, "DTLAN"),
               numerado(N("nrMovimentoCaixaBanco", 10, "SEQ_CAIXABANCO"),
                        origemMovimento("TIPOOPER", {"1"}, {"2"})),
               Bruto("nrAnoMovimentoCaixaBanco", exercicio)},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
