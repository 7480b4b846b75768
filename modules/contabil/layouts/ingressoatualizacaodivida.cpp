// "IngressoAtualizacaoDivida": the month's inflows and updates of the funded debt, as the
// chronological updater numbered them.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/contabil/divida_movimentos.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// CODIGO is read below but is not in the column list given here, so movimentosDivida has to add it
// to the query itself. The inflow's year is the exercise, while the years of the debt, the bank
// movement and the account come from the row. In exercise 2025, an inflow on a debt with
// ANODIVFUND 2019 is written with nrAnoIngresso 2025 and nrAnoDivida 2019.
const bool registrado = registrarLayout({
    .nome = "IngressoAtualizacaoDivida",
    .legenda = QStringLiteral("Ingresso Atualização Dívida"),
    .consulta = movimentosDivida("PR_INGRESSOATUALIZACAODIVIDA",
                                 "CODDIVFUND, ANODIVFUND, DTLAN, TIPOOPER, VALOR, SEQ_BANCOCAIXA,"
                                 " ANO_BANCOCAIXA, PARCREC, BALCO, ANO_BALCO"),
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrIngresso", 9, "CODIGO"), atualizacao("Ingresso e Atualização da Dívida")),
            Bruto("nrAnoIngresso", exercicio),
            N("nrDivida", 9, "CODDIVFUND"),
            N("nrAnoDivida", 4, "ANODIVFUND"),
            DTRACO("dtIngresso", 10, "DTLAN"),
            S("tpOperacao", 2, "TIPOOPER"),
            V("vlIngresso", 16, "VALOR"),
            S("nrMovimentoBancoCaixa", 9, "SEQ_BANCOCAIXA"),
            S("nrAnoMovimentoBancoCaixa", 9, "ANO_BANCOCAIXA"),
            S("nrParcelas", 4, "PARCREC"),
            camposConta("BALCO"),
            S("nrAnoConta", 4, "ANO_BALCO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
