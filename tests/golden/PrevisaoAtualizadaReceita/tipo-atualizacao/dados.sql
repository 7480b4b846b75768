-- An alteration of May with update type 5, which the court does not have: written, with errors.
INSERT INTO RECALP (FICHA, TIPO_TCE, VALOR, DTLAN) VALUES (1, 5, 10, '2024-05-02');
