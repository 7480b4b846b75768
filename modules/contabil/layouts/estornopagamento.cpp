// "EstornoPagamento": the month's payment reversals, each naming the payment it reverses. The
// updater keeps one row per reversed split; equal rows are one reversal to the court.

#include "engine/layout.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "EstornoPagamento",
    .legenda = QStringLiteral("Estorno Pagamento"),
    .consulta = "SELECT DISTINCT X.CODIGO, X.CODPAG, X.IDRATEIO_PAG, X.ANO, X.TIPOOPER, X.DTLAN,"
                " X.VALOR FROM PR_PAGAMENTOS_EST X"
                " WHERE X.IDPESSOA = :ENTIDADE AND X.MES = :MES"
                " AND EXTRACT(YEAR FROM X.DTLAN) = :EXERCICIO"
                " ORDER BY X.CODIGO, X.CODPAG, X.IDRATEIO_PAG",
    .campos = {codigoEntidade(),
               numerado(N("nrEstornoPagamento", 9, "CODIGO"), atualizacao("Pagamentos (Estorno)")),
               N("nrAnoEstornoPagamento", 4, "ANO"), Bruto("tpOperacao", "TIPOOPER"),
               numerado(N("nrPagamento", 9, "CODPAG"), atualizacao("Pagamentos")),
               N("nrAnoPagamento", 4, "ANO"), DTRACO("dtEstorno", 10, "DTLAN"),
               V("vlEstorno", 16, "VALOR")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
