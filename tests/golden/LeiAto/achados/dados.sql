-- The chamber declares a plan law of the wrong first year, with a number longer than the
-- court's 7 characters and a date in the future, and a law without number nor date.
INSERT INTO PR_LEIATO (CODIGO, KOLV_LEIATO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL,
    EXCLUIDO_SIMAM, ENVIADO_TCE, PK_PR_LEIATO, DB)
    VALUES (1, '12345678', 1, 1, '2099-01-01', '2021', '2020', 'N', 'N', 1, 0);
INSERT INTO PR_LEIATO (CODIGO, KOLV_LEIATO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL,
    EXCLUIDO_SIMAM, ENVIADO_TCE, PK_PR_LEIATO, DB)
    VALUES (2, '', 1, 3, NULL, '2024', '2024', 'N', 'N', 2, 0);
