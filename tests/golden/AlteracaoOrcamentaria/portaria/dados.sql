-- A decree of May issued as an ordinance: the act registry keeps its act as an ordinance
-- (type 6), which is the decree's act all the same.
INSERT INTO CADDECRETO (DECRETO, LEI, DECRETONUM, DECRETOTIPO, DTLAN) VALUES (22, 3001, 122, 'P', '2024-05-07');
INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, TB, ESCOPO, TIPO_COD, ESCOPO_COD, ANOINICIAL, EXCLUIDO_SIMAM)
    VALUES (40, -40, 0, 22, '122', 'CADDECRETO', 'Créditos Adicionais', 6, 21, '2024', 'N');
INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, NLANC, DTLAN) VALUES (1, 22, 1, 75, 22, '2024-05-07');
