-- The suite's execution index of 2024: 101 reached 12.5 (2023's index does not count); 102,
-- excluded by the alteration law since April, is no longer listed, so its index is left out;
-- 103 has none.
INSERT INTO PPA_EVOLUCAO_ACAO (CODACAO, ANO, INDICEDEZ) VALUES (101, '2024', 12.5);
INSERT INTO PPA_EVOLUCAO_ACAO (CODACAO, ANO, INDICEDEZ) VALUES (101, '2023', 99);
INSERT INTO PPA_EVOLUCAO_ACAO (CODACAO, ANO, INDICEDEZ) VALUES (102, '2024', 7);
-- Goals typed in the window are not read after 2014.
INSERT INTO PPA_ACOES_APURA (CODACAO, MES, METAREALIZADA) VALUES (101, '12', 555);
