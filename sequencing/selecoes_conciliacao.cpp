// Bank reconciliation items (`KAVRO_CONCILIACAO`): what the suite's reconciliation of the
// month's last day leaves open on the entity's bank accounts, one row per account, group,
// date and document, with the amount signed as the court's reconciliation reads it.

#include "sequencing/selecoes.h"

namespace kavro::seq {

namespace {

// In January the items of earlier years come too: the first remittance carries them.
constexpr std::string_view kConciliacao =
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, G.BANCO, CAST(SUBSTRING(REPLACE("
    "COALESCE(G.AGENCIA, ''), '-', '') FROM 1 FOR 4) AS VARCHAR(4)) AS AGENCIA, "
    "CAST(REPLACE(REPLACE(CAST(G.CONTA AS VARCHAR(20)), '-', ''), '.', '') AS VARCHAR(20)) AS "
    "CONTA, G.GRUPO AS TIPO, G.DTLAN AS DATAOPERACAO, CAST(CASE WHEN G.GRUPO IN (1, 3, 6) THEN "
    "G.CREDITOS - G.DEBITOS ELSE G.DEBITOS - G.CREDITOS END AS NUMERIC(18,2)) AS VALOR, "
    "CAST(COALESCE(NULLIF(TRIM(G.NOME), ''), G.NOMEGRUPO) AS VARCHAR(120)) AS DESCRICAO, "
    "CAST(NULL AS INTEGER) AS BIM, CAST(:EXERCICIO AS VARCHAR(4)) AS EXERC, CAST(:MES AS "
    "VARCHAR(2)) AS MES, G.SEQ_CONTABANC, CAST(NULL AS INTEGER) AS COD_ORDCAI, CAST(NULL AS "
    "INTEGER) AS COD_ORDCAIBANCO, CAST(NULLIF(TRIM(G.TIPODOCFINAN), '') AS VARCHAR(2)) AS "
    "TIPODOCFINAN, G.CHEQN, G.CONTA AS CHAVE_CONTA, G.NOME AS CHAVE_NOME FROM (SELECT C.CONTA, "
    "C.GRUPO, C.NOME, C.NOMEGRUPO, C.DTLAN, C.CHEQN, C.TIPODOCFINAN, C.SEQ_CONTABANC, A.BANCO, "
    "A.AGENCIA, SUM(COALESCE(C.DEBIT, 0)) AS DEBITOS, SUM(COALESCE(C.CREDI, 0)) AS CREDITOS FROM "
    "CONCILIA_PR(:FIM_MES) C INNER JOIN DESCON A ON A.CONTA = C.CONTA INNER JOIN TABEMPRESA Z ON "
    "Z.EMPRESA = A.EMPRESA WHERE Z.CODAUDESP = :ENTIDADE AND COALESCE(A.BALCO, '') NOT LIKE "
    "'3111%' AND C.GRUPO NOT IN (0, 10) AND (EXTRACT(YEAR FROM C.DTLAN) = :EXERCICIO AND "
    "EXTRACT(MONTH FROM C.DTLAN) = :NUMERO_MES OR CAST(:NUMERO_MES AS INTEGER) = 1 AND "
    "EXTRACT(YEAR FROM C.DTLAN) < :EXERCICIO) GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10) G";

} // namespace

const std::vector<RotinaMaterializada>& selecoesConciliacao() {
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_CONCILIACAO", "CONCILIACAO", "Conciliação.", "KAVRO_CONCILIACAO", "SEQ",
         "IDPESSOA = :ENTIDADE AND EXERC = :EXERCICIO AND MES >= :MES",
         "IDPESSOA = :ENTIDADE AND EXERC = :EXERCICIO AND MES < :MES",
         "IDPESSOA, BANCO, AGENCIA, CONTA, TIPO, DATAOPERACAO, VALOR, DESCRICAO, BIM, EXERC, MES, "
         "SEQ_CONTABANC, COD_ORDCAI, COD_ORDCAIBANCO, TIPODOCFINAN, CHEQN",
         kConciliacao,
         "S.DATAOPERACAO, S.CHAVE_CONTA, S.TIPO, S.SEQ_CONTABANC, S.CHEQN, S.TIPODOCFINAN, "
         "S.CHAVE_NOME, S.DESCRICAO"},
    };
    return r;
}

} // namespace kavro::seq
