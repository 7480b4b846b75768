-- A realizable movement of the month is no reversal: the file is always empty.
INSERT INTO PR_MOVIMENTOREALIZAVEL (IDPESSOA, ANO, DTLAN, CODIGO, BALCO, TIPOMOV, FONTE, VALOR) VALUES (1234, '2024', '2024-03-02', 1, '1131101010000000000', '3', '00001', 10.00);
