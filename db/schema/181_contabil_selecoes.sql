-- The columns of the journal and collection selections that the accounting and tax files
-- read, as the chronological updater's selections declare them.

-- A reversal finds its collection by entity, year and number.
CREATE INDEX IDX_PR_DIARIOARREC_COD ON PR_DIARIOARRECADACAO (IDPESSOA, ANO, CODIGO);

