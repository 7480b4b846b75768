// "MovimentoDiarioCaixa": the month's cash movements as the chronological updater numbered
// them. The counterpart entity, the counterpart account and the creditor's account are
// written only when the movement has them; otherwise their fields are empty.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A value that the updater leaves blank or "0" when the movement has none.
std::optional<std::string> seInformado(const Registro& r, std::string_view coluna) {
    std::string v = r.aparado(coluna);
    if (v.empty() || v == "0") return std::nullopt;
    return v;
}

const bool registrado = registrarLayout({
    .nome = "MovimentoDiarioCaixa",
    .legenda = QStringLiteral("Movimento Diario Caixa"),
    .consulta = "SELECT M.CODIGO, M.ANO, M.BALCO_TCE, M.ANOAPLIC, M.VINCODIGO, M.DTLAN,"
                " TRIM(M.TIPOOPER) AS TIPOOPER, M.TIPODOCFINAN, M.NUMDOC, M.DTDOC,"
                " M.IDPESSOA_CONTRA, M.DEBIT, M.CREDI, M.BALCO_TCE_CONTRA, M.CONTACREDOR,"
                " CASE WHEN COALESCE(TRIM(M.BALCO_TCE_CONTRA), '') IN ('', '0') THEN NULL"
                "  ELSE M.BALCO_TCE_CONTRA END AS BALCO_TCE_CONTRA_INFORMADA"
                " FROM PR_MOVIMENTODIARIOCAIXA M WHERE M.IDPESSOA = :ENTIDADE"
                " AND M.MES = :MES AND M.ANO = :EXERCICIO ORDER BY M.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrMovimento", 9, "CODIGO"), atualizacao("Movimento Diário Caixa")),
            N("nrAnoMovimento", 4, "ANO"),
            camposContaTexto("BALCO_TCE"),
            N("nrAnoAplicacao", 4, "ANOAPLIC"),
            S("cdFonte", 5, "VINCODIGO"),
            DTRACO("dtMovimento", 10, "DTLAN"),
            N("tpOperacao", 2, "TIPOOPER"),
            N("tpDocumentoFinanceiro", 2, "TIPODOCFINAN"),
            S("nrDocumento", 20, "NUMDOC"),
            DTRACO("dtDocumento", 10, "DTDOC"),
            S("idPessoaContrapartida", 7,
              [](const Registro& r) { return seInformado(r, "IDPESSOA_CONTRA"); }),
            V("vlCredito", 16, "CREDI"),
            V("vlDebito", 16, "DEBIT"),
            camposContaTexto("BALCO_TCE_CONTRA_INFORMADA"),
            N("nrAnoContaContrapartida", 4,
              [](const Registro& r) -> std::optional<std::string> {
                  if (!seInformado(r, "BALCO_TCE_CONTRA")) return std::nullopt;
                  return r.contexto().exercicioTexto();
              }),
            S("nrContaBancariaCredor", 9,
              [](const Registro& r) { return seInformado(r, "CONTACREDOR"); }),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
