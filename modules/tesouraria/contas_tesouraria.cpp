/*
 * Builds SQL text for the treasury files; nothing is executed here, and named parameters stay in
 * the text for the caller to bind.
 */
#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {

// Turns '123-4.5' into '12345'.
std::string sqlIdentificadorConta(const char* conta) {
    return std::string("REPLACE(REPLACE(CAST(") + conta + " AS VARCHAR(20)), '-', ''), '.', '')";
}

// For exercise 2024, an opening run takes dates up to 2023, while a March run takes March to
// December 2024. A null date matches neither.
std::string sqlAbertaParaRemessa(const engine::ContextoRemessa& contexto, const char* data) {
    const std::string d(data);
    if (contexto.abertura()) return " EXTRACT(YEAR FROM " + d + ") < :EXERCICIO";
    return " EXTRACT(YEAR FROM " + d + ") = :EXERCICIO AND EXTRACT(MONTH FROM " + d +
           ") >= :NUMERO_MES";
}

// The filter follows a bare AND, so one containing OR needs its own parentheses. The left join
// keeps accounts without a registered branch.
std::string sqlContasBacen(const std::string& filtro) {
    return "SELECT DISTINCT A.CONTA, " + sqlIdentificadorConta("A.CONTA") +
           " AS IDCONTA, A.BANCO,"
           " SUBSTRING(REPLACE(COALESCE(A.AGENCIA, ''), '-', '') FROM 1 FOR 4) AS AGENCIA,"
           " A.CONTAC, SUBSTRING(G.CODCIDADE FROM 3 FOR 5) AS MUNICIPIO,"
           " COALESCE(NULLIF(TRIM(G.UF), ''), (SELECT FIRST 1 EST FROM CADCLI)) AS UF,"
           " SUBSTRING(A.NOME_COMPLETO FROM 1 FOR 80) AS NOME, A.DTLAN"
           " FROM DESCON A INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
           " LEFT JOIN AGENCIA G ON G.AGENCIA = A.AGENCIA WHERE" +
           std::string(kDaEntidade) + " AND" + kContaBancaria + " AND" + kNaoEncerrada + " AND " +
           filtro + " ORDER BY 1";
}

} // namespace kavro::tesouraria
