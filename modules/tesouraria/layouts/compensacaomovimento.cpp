// "CompensacaoMovimento": the date on which the bank cleared each bank movement of the
// entity, cleared in the run month: reversals under the movement they reverse, ordinary
// movements, consignations paid on deposit accounts and cheques that only settle retained
// amounts.

#include "engine/layout.h"

#include <string>

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The entity's bank lines cleared in the run month, balance lines left out.
constexpr const char* kCompensadas =
    " FROM ORDCAI O INNER JOIN DESCON A ON A.CONTA = O.CONTA"
    " INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
    " INNER JOIN DESCON_DETALHE T ON T.CONTA = O.CONTA AND T.CONTAD = O.CONTAD ";
constexpr const char* kFiltro =
    " WHERE Z.CODAUDESP = :ENTIDADE AND COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%'"
    " AND EXTRACT(YEAR FROM O.DTCONCILIA) = :EXERCICIO"
    " AND EXTRACT(MONTH FROM O.DTCONCILIA) = :NUMERO_MES"
    " AND COALESCE(UPPER(O.NOME), '') <> 'SALDO DE BALANCO'";
constexpr const char* kDesconto = "COALESCE(O.CHEQN, '') LIKE '%DESCON%'";
// A payment of an allocation on a deposit account.
constexpr const char* kPagamentoDeposito =
    "EXISTS (SELECT 1 FROM CHEQORD CQ INNER JOIN SUBORD SO ON SO.ORDPG = CQ.ORDPG"
    " INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA"
    " WHERE CQ.CHEQORD = O.CHEQORD AND COALESCE(D.BALCO_TCE, '') LIKE '2188%')";
constexpr const char* kValorDaLinha =
    "ABS(CASE WHEN COALESCE(O.DEBIT, 0) <> 0 THEN O.DEBIT ELSE O.CREDI END)";

// 'numerado': where the line's movement number comes from, "E" (the reversal item, which names
// the movement a reversal reverses) or "M" (the movement item); 'mes' the month it was numbered.
std::string ramo(const char* numero, const char* seq, const char* valor, const char* juncao,
                 const std::string& condicao, const char* numerado, const char* mes) {
    return std::string("SELECT ") + numero + " AS NUMERO, " + seq + " AS SEQ, O.DTCONCILIA, CAST(" +
           valor + " AS NUMERIC(18,2)) AS VALOR, CAST('" + numerado +
           "' AS CHAR(1)) AS NUMERADO_POR, CAST(" + mes + " AS INTEGER) AS MES_NUMERO" +
           kCompensadas + juncao + kFiltro + " AND " + condicao;
}

// A movement cleared in the run month may have been numbered in an earlier one.
OrigemNumero movimentoCompensado(const Registro& r) {
    if (r.aparado("NUMERADO_POR") == "E")
        return atualizacao("Movimento Diário Conta Bancária (Estorno)", "MES_NUMERO");
    return atualizacao("Movimento Diário Conta Bancária", "MES_NUMERO");
}

// Each line's movement is found through the line's key (ORDCAIREG); "IDPESSOA + 0" keeps the
// server from combining that key with the entity's index, a bitmap of every movement of the
// entity that it would rebuild for every bank line.
const std::string kSql =
    "SELECT X.NUMERO, X.SEQ, X.DTCONCILIA, X.VALOR, X.NUMERADO_POR, X.MES_NUMERO FROM (" +
    ramo("E.CODORIG", "EXTRACT(MONTH FROM O.DTCONCILIA) + 1",
         "CASE WHEN COALESCE(O.DEBIT, 0) <> 0 THEN O.DEBIT ELSE O.CREDI END",
         "INNER JOIN PR_MOVIMENTODIARIOBANCOEST E ON E.ORDCAIREG = O.REG"
         " AND E.IDPESSOA + 0 = :ENTIDADE",
         std::string("NOT ") + kDesconto + " AND NOT " + kPagamentoDeposito, "E", "E.MES") +
    " UNION " +
    ramo("M.CODIGO", "EXTRACT(MONTH FROM O.DTCONCILIA)", kValorDaLinha,
         "INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = O.REG"
         " AND M.IDPESSOA + 0 = :ENTIDADE",
         std::string("COALESCE(M.DESCONTO, 'N') <> 'S' AND NOT ") + kDesconto + " AND NOT " +
             kPagamentoDeposito,
         "M", "M.MES") +
    " UNION " +
    ramo("M.CODIGO", "EXTRACT(MONTH FROM O.DTCONCILIA)", kValorDaLinha,
         "INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = O.REG"
         " AND M.IDPESSOA + 0 = :ENTIDADE",
         std::string("M.DESCONTO = 'S' AND TRIM(M.TIPOOPER) = '17' AND NOT ") + kDesconto +
             " AND " + kPagamentoDeposito,
         "M", "M.MES") +
    " UNION " +
    ramo("M.CODIGO", "EXTRACT(MONTH FROM O.DTCONCILIA)",
         "ABS(CASE WHEN COALESCE(M.DEBIT, 0) <> 0 THEN M.DEBIT ELSE M.CREDI END)",
         "INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = O.REG"
         " AND M.IDPESSOA + 0 = :ENTIDADE",
         std::string("M.DESCONTO = 'S' AND TRIM(M.TIPOOPER) <> '17' AND ") + kDesconto, "M",
         "M.MES") +
    ") X ORDER BY X.NUMERO, X.SEQ, X.DTCONCILIA";

const bool registrado = registrarLayout({
    .nome = "CompensacaoMovimento",
    .legenda = QStringLiteral("compensação Movimento"),
    .consulta = kSql,
    .campos =
        {
            codigoEntidade(),
            numerado(S("nrMovimento", 15, "NUMERO"), movimentoCompensado),
            Bruto("nrAnoMovimento", exercicio),
            S("nrSequencia", 4, "SEQ"),
            DTRACO("dtCompensacao", 10, "DTCONCILIA"),
            V("vlCompensado", 16, "VALOR"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
