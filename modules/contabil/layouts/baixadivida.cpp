// "BaixaDivida": the month's write-offs of the funded debt (amortisations and other
// reductions), as the chronological updater numbered them.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "modules/contabil/divida_movimentos.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The column list handed to movimentosDivida must name the columns the fields below read, so a new
// field needs its column added there too. CODIGO is the exception: it is read by nrBaixa but not
// listed, so the helper's query has to supply it. The year of the write-off is the exercise being
// reported, while the years of the debt, cash movement and account come from the row.
const bool registrado = registrarLayout({
    .nome = "BaixaDivida",
    .legenda = QStringLiteral("Baixa Dívida"),
    .consulta = movimentosDivida("PR_BAIXADIVIDA",
                                 "CODDIVIDA, ANODIVIDA, DTLAN, TIPOOPER, VALOR, SEQ_CAIXABANCO,"
                                 " ANO_CAIXABANCO, QTDEPARCS, BALCO, ANOBALCO"),
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrBaixa", 9, "CODIGO"), atualizacao("Baixa de Dívida Fundada")),
            Bruto("nrAnoBaixa", exercicio),
            N("nrDivida", 9, "CODDIVIDA"),
            N("nrAnoDivida", 4, "ANODIVIDA"),
            DTRACO("dtBaixa", 10, "DTLAN"),
            S("tpOperacao", 2, "TIPOOPER"),
            V("vlBaixa", 16, "VALOR"),
            S("nrMovimentoCaixaBanco", 9, "SEQ_CAIXABANCO"),
            S("nrAnoMovimentoCaixaBanco", 4, "ANO_CAIXABANCO"),
            S("nrParcelas", 4, "QTDEPARCS"),
            camposConta("BALCO"),
            S("nrAnoConta", 4, "ANOBALCO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
