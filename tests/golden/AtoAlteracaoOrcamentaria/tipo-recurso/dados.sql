-- A decree of May under the budget law, with no act of its own, adds with resource 0: the
-- court has no such resource type. Without a justification its law act is empty (the act
-- refresh registers laws only for decrees under other laws). The line is still written.
INSERT INTO CADDECRETO (DECRETO, LEI, DECRETONUM, DECRETOTIPO, DTLAN) VALUES (20, 2087, 120, 'D', '2024-05-06');
INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, NLANC, DTLAN) VALUES (1, 20, 0, 80, 20, '2024-05-06');
