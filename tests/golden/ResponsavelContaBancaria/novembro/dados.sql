-- The chamber's treasurer without CPF nor start year: both findings on its account in
-- November; the discharge is sent in December only, so its file is empty.
UPDATE TABEMPRESA SET CPF_TESOU = NULL, INIMANDATO_TESOU = NULL, FIMMANDATO_TESOU = NULL WHERE EMPRESA = 2;
INSERT INTO DESCON (CONTA, EMPRESA, BALCO, DATA_ENCERRA) VALUES (20, 2, '31120101', NULL);
