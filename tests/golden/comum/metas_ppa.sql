-- Indicators of the plan (after plano_ppa.sql): 11 of programme 0010 and 12 of 0020 by the
-- plan law, 12 repeated by the guidelines law, 13 included by the alteration law; the
-- alteration law makes a version of 11 and excludes 12.
INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC, ANO1, ANO2, ANO3, ANO4)
    VALUES (11, 1, 1, 'NV', 50, 60, 70, 80.5);
INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC, ANO1, ANO2, ANO3, ANO4)
    VALUES (12, 2, 2, 'NV', 95, 96, 97, 98);
INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC, ANO1, ANO2, ANO3, ANO4)
    VALUES (13, 1, 3, 'IN', 0, 10, 20, NULL);
INSERT INTO PPA_METAALT (CODALT, CODMETA, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4)
    VALUES (1, 11, 1, 3, NULL, 50, 65, 75, 85);
INSERT INTO PPA_METAALT (CODALT, CODMETA, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4)
    VALUES (2, 12, 2, 3, 'EX', 0, 0, 0, 0);
