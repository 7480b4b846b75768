-- April: the included action 103, the version of 101 the alteration law keeps and one it
-- excludes (type 2), in the updater's numbering; 102 is correlated and stays out.
UPDATE PPA_ACOES SET SEQ_ORDCRO_NCORR = 2 WHERE CODACAO = 103;
UPDATE PPA_ACAOALT SET SEQ_ORDCRO_NCORR = 3 WHERE CODALT = 1;
INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, SITUACAO, SEQ_ORDCRO_NCORR)
    VALUES (4, 101, 1, 3, 'EX', 4);
