// "Pagamento": the month's payments as the chronological updater numbered them, each with the
// settlement it pays and, for a payment moved through a cash or bank account, that movement.

#include "engine/layout.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/numeracao_liquidacao.h"
#include "modules/contabil/numeracao_tesouraria.h"

#include <optional>
#include <string>

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Only operations "1" (cash) and "2" (bank) went through a treasury movement; any other type
// leaves both fields empty rather than zero.
FonteCampo daMovimentacao(const char* coluna) {
    return [coluna](const Registro& r) -> std::optional<std::string> {
        const std::string tipo = r.aparado("TIPOOPER");
        if (tipo != "1" && tipo != "2") return std::nullopt;
        return r.aparado(coluna);
    };
}

// A settlement of a previous exercise (a carried-over commitment) is numbered in the
// carried-over settlement window; the exercise's own by the updater.
OrigemNumero liquidacaoPaga(const Registro& r) {
    if (r.aparado("ANOLIQ") < r.contexto().exercicioTexto()) return janela(kJanelaLiquidacaoRAP);
    return atualizacao("Liquidação");
}

const bool registrado = registrarLayout({
    .nome = "Pagamento",
    .legenda = QStringLiteral("Pagamento"),
    .consulta = std::string("SELECT X.CODIGO, X.ANO, X.TIPOOPER, X.SEQLIQ, X.ANOLIQ,"
                            " X.IDPESSOALIQ, X.DTLAN, X.VALOR, X.SEQ_CAIXABANCO,"
                            " X.ANO_CAIXABANCO, X.TIPODOCRESP, X.DOCRESP"
                            " FROM PR_PAGAMENTOS X WHERE") +
                kTabelaDoMes + " ORDER BY X.CODIGO",
    .campos = {codigoEntidade(), numerado(N("nrPagamento", 9, "CODIGO"), atualizacao("Pagamentos")),
               N("nrAnoPagamento", 4, "ANO"), Bruto("tpOperacao", "TIPOOPER"),
               numerado(N("nrLiquidacao", 9, "SEQLIQ"), liquidacaoPaga),
               N("nrAnoLiquidacao", 4, "ANOLIQ"), S("idPessoaLiquidacao", 7, "IDPESSOALIQ"),
               DTRACO("dtPagamento", 10, "DTLAN"), V("vlPagamento", 16, "VALOR"),
               numerado(N("nrMovimentoCaixaBanco", 10, daMovimentacao("SEQ_CAIXABANCO")),
                        origemMovimento("TIPOOPER", {"1"}, {"2"})),
               N("nrAnoMovimentoCaixaBanco", 4, daMovimentacao("ANO_CAIXABANCO")),
               Bruto("tpDocumentoResponsavel", "TIPODOCRESP"),
               S("nrDocumentoResponsavel", 15, "DOCRESP")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
