-- Outside December the file is empty, whatever was executed.
INSERT INTO PPA_EVOLUCAO_ACAO (CODACAO, ANO, INDICEDEZ) VALUES (101, '2024', 12.5);
