// "LeiCreditoAdicional": the laws other than the budget law that authorised the month's
// decrees, one line per decree, resource type and credit type.

#include "engine/layout.h"
#include "modules/planejamento/alteracoes_orcamento.h"
#include "modules/planejamento/parametros_orcamento.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace planejamento;

void LeiCreditoAdicional_MSG(const Registro& r, Achados& achados) {
    verificarTiposCredito(r, achados, kErrosLeiCredito);
}

// Which decrees the budget law authorised is known only from exactly one parameter row with a
// law; otherwise the file is not written (one finding) rather than written with every decree
// or with none.
void leiDoOrcamentoInformada(Execucao& execucao, AchadosArquivo& achados) {
    leiDoOrcamento(execucao, achados);
}

std::string consulta() {
    return "SELECT Y.*, " + atoLeiDoDecreto("Y.DECRETO") +
           " AS ATO"
           " FROM (SELECT X.DECRETO, X.TIPORECURSO, X.TIPOCREDITO, ABS(SUM(X.VALOR)) AS VALOR"
           " FROM (SELECT D.DECRETO, " +
           tipoRecurso() + " AS TIPORECURSO, " + tipoCredito("> 0") +
           " AS TIPOCREDITO, COALESCE(B.VALOR, 0) AS VALOR"
           "  FROM DESALD B INNER JOIN DESDIS C ON C.FICHA = B.FICHA"
           "  INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO"
           "  INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA"
           "  WHERE T.CODAUDESP = :ENTIDADE AND EXTRACT(MONTH FROM D.DTLAN) = :NUMERO_MES"
           "  AND EXTRACT(YEAR FROM D.DTLAN) = :EXERCICIO"
           "  AND D.LEI <> (SELECT P.LEI FROM PARAMORC P)) X"
           " GROUP BY X.DECRETO, X.TIPORECURSO, X.TIPOCREDITO"
           " HAVING CAST(SUM(X.VALOR) AS NUMERIC(18,2)) <> 0) Y"
           " ORDER BY Y.DECRETO, Y.TIPORECURSO, Y.TIPOCREDITO";
}

const bool registrado = registrarLayout({
    .nome = "LeiCreditoAdicional",
    .legenda = QStringLiteral("Lei de Crédito Adicional."),
    .bloqueio = leiDoOrcamentoInformada,
    .consulta = consulta(),
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            // The executing entity belongs to the daily generator; a monthly run has none.
            N("idPessoaExecutora", 7, fixo("")),
            S("tpCreditoAdicional", 2, "TIPOCREDITO"),
            S("tpRecursoCreditoAdicional", 2, "TIPORECURSO"),
            V("vlCreditoAdicional", 16, "VALOR"),
        },
    .validarLinha = LeiCreditoAdicional_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
