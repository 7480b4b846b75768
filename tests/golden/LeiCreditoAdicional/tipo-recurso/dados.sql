-- A decree of May under law 3001 adds with resource 0, which the court does not have; the
-- line is still written. No law is registered for the decree: the act is empty.
INSERT INTO PARAMORC (LEI) VALUES (2087);
INSERT INTO CADDECRETO (DECRETO, LEI, DECRETONUM, DECRETOTIPO, DTLAN) VALUES (21, 3001, 121, 'D', '2024-05-06');
INSERT INTO DESALD (FICHA, DECRETO, IE, VALOR, NLANC, DTLAN) VALUES (1, 21, 0, 80, 21, '2024-05-06');
