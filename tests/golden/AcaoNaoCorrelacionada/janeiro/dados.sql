-- The updater's numbers of the actions not correlated.
UPDATE PPA_ACOES SET SEQ_ORDCRO_NCORR = 1 WHERE CODACAO = 101;
