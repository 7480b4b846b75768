-- The indexes the month's payments, their reversals and the financial transfers are read by:
-- the files and the updater's checks select them by entity, year and month.

CREATE INDEX IDX_PR_PAGAMENTOS_MES ON PR_PAGAMENTOS (IDPESSOA, ANO, MES);
CREATE INDEX IDX_PR_PAGAMENTOSEST_MES ON PR_PAGAMENTOS_EST (IDPESSOA, MES);
CREATE INDEX IDX_PR_TRANSFFIN_MES ON PR_TRANSFERENCIAFINANCEIRA (IDPESSOA, ANO, MES);
