-- The chamber's debts: one whose contract is not in the contract table and whose
-- consolidation is incomplete; one with neither contract nor another instrument; one with an
-- instrument but no date of it.
INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, LEI, CONTRATO,
    DESCRICAO, QTD_PARC, SALDO_INICIAL)
    VALUES (30, 3, '2022', 2, '1', '1', NULL, '01', '77', '0000099', 'SEM CONTRATO', 12, 100);
INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, LEI,
    DESCRICAO, QTD_PARC, SALDO_INICIAL)
    VALUES (31, 4, '2022', 2, '1', '', '01', '01', NULL, 'SEM ATO', 1, -5.5);
INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, LEI,
    NATO_OUTROS, DESCRICAO, QTD_PARC, SALDO_INICIAL)
    VALUES (32, 5, '2023', 2, '2', '2', '02', '02', '78', 'TERMO 9', 'TERMO SEM DATA', 2, 1);
