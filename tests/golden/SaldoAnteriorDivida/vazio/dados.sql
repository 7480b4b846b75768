-- Whatever the register holds, the previous exercise's debt balances and the permutative
-- status records are created empty.
INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, CONTRATO,
    DESCRICAO, QTD_PARC, SALDO_INICIAL, SALDO_ATUAL)
    VALUES (1, 1, '2019', 1, '1', '2', '01', '03', '0000012', 'EMPRÉSTIMO', 120, 1500000, 1200000);
