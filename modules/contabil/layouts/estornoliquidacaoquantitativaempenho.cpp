// "EstornoLiquidacaoQuantitativaEmpenho": the quantities of the month's settlement reversals,
// as the chronological updater selected and numbered them.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The condition kTabelaDoMes is joined straight onto "WHERE", so it must start with a space, and
// the table keeps the alias X that the other layouts using this condition also give theirs. The
// reversal and the settlement it reverses share one updater label, so a gap in either number
// points to the same numbering step. No stock entry is read from the row: its number and year are
// fixed as empty and its quantity as 0.
const bool registrado = registrarLayout({
    .nome = "EstornoLiquidacaoQuantitativaEmpenho",
    .legenda = QStringLiteral("Estorno Liquidação Quantitativa Empenho"),
    .consulta = std::string("SELECT X.SEQ, X.ANO, X.SEQORIG, X.ANOORIG, X.QTDE, X.VLITEM,"
                            " X.VLDESCO, X.MOTIVO FROM PR_VIEWLIQ_QUANTEST X WHERE") +
                kTabelaDoMes + " ORDER BY X.SEQ",
    .campos = {codigoEntidade(),
               numerado(N("nrEstorno", 9, "SEQ"),
                        atualizacao("Liquidação Quantitativa de Empenho (Estorno)")),
               N("nrAnoEstorno", 4, "ANO"),
               numerado(N("nrLiquidacaoQuantitativa", 9, "SEQORIG"),
                        atualizacao("Liquidação Quantitativa de Empenho (Estorno)")),
               N("nrAnoLiquidacaoQuantitativa", 4, "ANOORIG"), N("qtEstornada", 14, "QTDE"),
               V("vlItem", 16, "VLITEM"), V("vlDesconto", 16, "VLDESCO"),
               Bruto("nrEntrada", fixo("")), Bruto("nrAnoEntrada", fixo("")),
               Q("qtEntrada", 14, fixo("0")), S("dsMotivo", 100, "MOTIVO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
