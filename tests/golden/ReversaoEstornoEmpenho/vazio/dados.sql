-- A reversal of the month changes nothing: the file is always empty.
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '1', '01', '001', 'N');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 1, 1, 60, '2024-03-05', -1.00);
