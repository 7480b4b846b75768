#pragma once
// What the treasury selections share: the treasury line's joins, the classification rules
// of the court's operation types and the amount normalisations, as SQL fragments.

// The line O of the treasury journal with its account A, sub-account T and entity Z.
#define TES_LINHA                                                                                  \
    "FROM ORDCAI O INNER JOIN DESCON A ON A.CONTA = O.CONTA "                                      \
    "INNER JOIN DESCON_DETALHE T ON T.CONTA = O.CONTA AND T.CONTAD = O.CONTAD "                    \
    "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA "
#define TES_DO_MES                                                                                 \
    "Z.CODAUDESP = :ENTIDADE AND EXTRACT(YEAR FROM O.DTLAN) = :EXERCICIO AND "                     \
    "EXTRACT(MONTH FROM O.DTLAN) = :NUMERO_MES "
#define TES_CAIXA(T) "COALESCE(" T ".BALCO_KOLV, '') LIKE '3111%'"
#define TES_BANCO(T) "COALESCE(" T ".BALCO_KOLV, '') NOT LIKE '3111%'"
#define TES_SEM_SALDO "COALESCE(UPPER(O.NOME), '') <> 'SALDO DE BALANCO'"
#define TES_DESCONTO "COALESCE(O.CHEQN, '') LIKE '%DESCON%'"
#define TES_SEM_DESCONTO "COALESCE(O.CHEQN, '') NOT LIKE '%DESCON%'"
#define TES_DEPOSITO(D) "COALESCE(" D ".BALCO_TCE, '') LIKE '2188%'"
#define TES_NAO_DEPOSITO(D) "COALESCE(" D ".BALCO_TCE, '') NOT LIKE '2188%'"
// A sub-account (by account and sub-account number) of the cash class.
#define TES_SUBCONTA_CAIXA(CONTA, CONTAD)                                                          \
    "EXISTS (SELECT 1 FROM DESCON_DETALHE X WHERE X.CONTA = " CONTA " AND X.CONTAD = " CONTAD      \
    " AND " TES_CAIXA("X") ")"
// The surplus rule on an allocation D.
#define TES_SUPERAVIT(D)                                                                           \
    "(" D ".BALCO_TCE LIKE '1%' AND " D ".BALCO_TCE NOT LIKE '111%' AND " D                        \
    ".BALCO_TCE NOT LIKE '114%' AND EXISTS (SELECT 1 FROM CONPLA_TCE CP WHERE CP.BALCO = " D       \
    ".BALCO_TCE AND CP.IDENTIFICADOR_SUP_FINAN = 'F'))"
// Budget, carried-over on the "3211" accounts, or other extra-budget expense.
#define TES_TIPO_DESPESA(D)                                                                        \
    "CASE WHEN " D ".EXTRA = 'N' THEN '3' WHEN " D ".EXTRA = 'S' AND " D                           \
    ".BALCO LIKE '3211%' THEN '6' ELSE '4' END"
#define TES_DEBITO_NORMALIZADO                                                                     \
    "CAST(CASE WHEN O.CREDI < 0 THEN O.DEBIT - O.CREDI ELSE O.DEBIT END AS NUMERIC(18,2)), "       \
    "CAST(CASE WHEN O.CREDI < 0 THEN 0 ELSE O.CREDI END AS NUMERIC(18,2))"
#define TES_CREDITO_NORMALIZADO                                                                    \
    "CAST(CASE WHEN O.DEBIT < 0 THEN 0 ELSE O.DEBIT END AS NUMERIC(18,2)), "                       \
    "CAST(CASE WHEN O.DEBIT < 0 THEN O.CREDI - O.DEBIT ELSE O.CREDI END AS NUMERIC(18,2))"
// The cash or bank movement number of the line REG whose sub-account is T: the cash
// movement for a cash line, the bank movement otherwise, 0 when the line has none. A lookup of
// one row by its key names the entity as "IDPESSOA + 0", here and in every selection: the
// entity's month index, its statistics those of the empty table it was built on, would
// otherwise be combined in and read the entity's whole year for every row.
#define TES_NUMERO_CAIXA_BANCO(CAIXA, REG)                                                         \
    "COALESCE(CASE WHEN " CAIXA " THEN (SELECT MIN(MV.CODIGO) FROM PR_MOVIMENTODIARIOCAIXA MV "    \
    "WHERE MV.ORDCAIREG = " REG " AND MV.IDPESSOA + 0 = :ENTIDADE) ELSE (SELECT MIN(MV.CODIGO) "   \
    "FROM PR_MOVIMENTODIARIOBANCO MV WHERE MV.ORDCAIREG = " REG " AND MV.IDPESSOA + 0 = "          \
    ":ENTIDADE) END, 0)"
// A supplier's document (digits only, "0" without a supplier) and its type, from the
// supplier F.
#define TES_DOC_FORNECEDOR                                                                         \
    "CAST(COALESCE(REPLACE(REPLACE(REPLACE(F.INSMF, '.', ''), '-', ''), '/', ''), '0') AS "        \
    "VARCHAR(18))"
#define TES_TIPO_DOC_FORNECEDOR                                                                    \
    "CAST(CASE TRIM(F.CODTIP) WHEN '1' THEN '3' WHEN '2' THEN '2' ELSE '0' END AS VARCHAR(1))"
// The line's text, else the other's (an empty text counts as none).
#define TES_OU(A, B) "COALESCE(NULLIF(TRIM(" A "), ''), " B ")"
