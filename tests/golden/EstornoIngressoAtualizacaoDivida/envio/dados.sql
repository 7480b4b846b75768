-- March's reversals of debt inflows; a reversal whose inflow the updater could not find has no
-- inflow number, so no line goes: the file is empty, with errors, and the finding names the
-- updater's item. Another month's is not this run's.
INSERT INTO PR_INGRESSODIVIDA_ESTORNO (IDPESSOA, CODIGO, ANO, MES, CODINGRESSO, ANOINGRESSO,
    DTLAN, VALOR, MOTIVO)
    VALUES (1234, 2, '2024', '03', 2, '2024', '2024-03-18', 25000, 'INGRESSO LANÇADO EM DUPLICIDADE');
INSERT INTO PR_INGRESSODIVIDA_ESTORNO (IDPESSOA, CODIGO, ANO, MES, CODINGRESSO, ANOINGRESSO,
    DTLAN, VALOR, MOTIVO)
    VALUES (1234, 1, '2024', '03', NULL, NULL, '2024-03-03', 0.01, NULL);
INSERT INTO PR_INGRESSODIVIDA_ESTORNO (IDPESSOA, CODIGO, ANO, MES, CODINGRESSO, ANOINGRESSO,
    DTLAN, VALOR, MOTIVO)
    VALUES (1234, 3, '2024', '02', 1, '2024', '2024-02-18', 5, 'FEVEREIRO');
