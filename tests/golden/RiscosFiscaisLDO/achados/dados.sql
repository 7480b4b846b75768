-- A type outside the court's table, negative values; without an LDO act the act is empty.
-- Every row is still written.
INSERT INTO LDO_RISCOS (ANO, TIPO, DESC2, VANO1, VANO2) VALUES (2024, 12, 'TIPO INVÁLIDO', 10, 5);
INSERT INTO LDO_RISCOS (ANO, TIPO, DESC2, VANO1, VANO2) VALUES (2024, 3, 'NEGATIVOS', -1234567.5, -2);
INSERT INTO LDO_RISCOS (ANO, TIPO, DESC2, VANO1, VANO2) VALUES (2024, NULL, 'SEM TIPO', 0, 0);
