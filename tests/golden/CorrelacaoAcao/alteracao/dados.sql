-- A version of the correlated action 102 that the alteration law keeps.
INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, SITUACAO) VALUES (3, 102, 2, 3, NULL);
