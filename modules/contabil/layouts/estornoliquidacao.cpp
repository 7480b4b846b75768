// "EstornoLiquidacao": the month's settlement reversals, each with the settlement it reverses.
// A reversal whose settlement has no number yet holds the whole file back, naming where the
// number comes from (the updater's month, or the carried-over settlement window).

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/numeracao_liquidacao.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "EstornoLiquidacao",
    .legenda = QStringLiteral("Estorno Liquidação"),
    .consulta = std::string("SELECT L.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM L.DATAE) AS ANO,"
                            " COALESCE(R.LIQSEQ_ORDCRONOL, 0) AS SEQ_ORIG,"
                            " EXTRACT(YEAR FROM R.DATAE) AS ANO_ORIG, L.DATAE,"
                            " EXTRACT(MONTH FROM R.DATAE) AS MES_ORIG,"
                            " -L.VADEM AS VALIQ, P.NEMPG, L.NUMSUB,") +
                numeradaNaJanela("R") + " AS ORIG_NA_JANELA" + kLiquidacaoEmpenho +
                // the reversed settlement through its key, from the month's reversals
                " INNER JOIN VIEWLIQ R ON R.PKEMP = L.PKEMP + 0 AND R.NUMSUB = L.NUMSUBA + 0"
                " WHERE" +
                kLiquidacaoDoMes + " AND L.VADEM < 0 ORDER BY 1, L.PKEMP, L.NUMSUB",
    .campos = {codigoEntidade(),
               numerado(N("nrEstorno", 9, "SEQ"), atualizacao("Liquidação (Estorno)")),
               N("nrAnoEstorno", 4, "ANO"),
               numerado(N("nrLiquidacao", 9, "SEQ_ORIG"),
                        origemLiquidacao("ORIG_NA_JANELA", "MES_ORIG")),
               N("nrAnoLiquidacao", 4, "ANO_ORIG"), codigoEntidade("idPessoaLiquidacao"),
               DTRACO("dtEstorno", 10, "DATAE"), V("vlEstorno", 16, "VALIQ")},
    .identificarLinha = identificacaoLiquidacao,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
