-- A debt that rests on another instrument (a term of instalments) instead of a contract: the
-- line carries the instrument's number and date, and no contract is looked for under the
-- instrument's number; its contract code, kept by the suite, is ignored. A blank instrument
-- number is no instrument: that debt goes by its contract.
INSERT INTO CONTRATOS (CODIGO, DTASSI) VALUES ('0000012', '2019-03-10');
INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, LEI, CONTRATO,
    NATO_OUTROS, DTATO_OUTROS, DESCRICAO, QTD_PARC, SALDO_INICIAL)
    VALUES (20, 7, '2020', 1, '3', '2', '03', '04', '455/2020', '0000099', 'TERMO 45/2020',
    '2020-05-02', 'PARCELAMENTO RFB', 48, 3210.4);
INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, EMPRESA, ORIGEM, NATUREZA, GRUPO, TIPO, LEI, CONTRATO,
    NATO_OUTROS, DTATO_OUTROS, DESCRICAO, QTD_PARC, SALDO_INICIAL)
    VALUES (21, 8, '2020', 1, '3', '2', '03', '04', '455', '0000012', '  ', NULL, 'CONTRATO 12',
    48, 0);
