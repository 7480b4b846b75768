-- The six registries whose rows the court wants declared once, each with its sent mark
-- `ENVIADO_TCE` ("S" once written to a court file): the accounting chart as the court sees
-- it, the revenue chart (its mark is in RECTAB already), projects and activities, the
-- expense chart, the suppliers' bank accounts and the entity's own bank and cash accounts.
-- The chart, the expense categories and the projects come with the accounting and plan
-- files; DESCON and DESFOR_BANCO as the treasury files declare them, with the columns the
-- sent-data window adds.

ALTER TABLE CONPLA_TCE ADD ESCRITURACAO VARCHAR(1);

-- SEQ_ORDCRO: the court's identifier of the account.
ALTER TABLE DESFOR_BANCO ADD UF VARCHAR(2);
ALTER TABLE DESFOR_BANCO ADD CODCIDADE VARCHAR(10);
ALTER TABLE DESFOR_BANCO ADD ENVIADO_TCE VARCHAR(1);

-- CONTA is the reduced account number; BALCO its ledger account, BALCO_TCE the court's.
ALTER TABLE DESCON ADD CONTAC VARCHAR(20);
ALTER TABLE DESCON ADD RECUR VARCHAR(100);
ALTER TABLE DESCON ADD DTLAN DATE;
ALTER TABLE DESCON ADD TIPO VARCHAR(2);
ALTER TABLE DESCON ADD VINGRUPO VARCHAR(3);
ALTER TABLE DESCON ADD DATA_ENCERRA DATE;
ALTER TABLE DESCON ADD ENVIADO_TCE VARCHAR(1);
