-- The journal's rows of a month are rewritten by their number (the court's text of their
-- history), each through this index rather than a walk over the month.
CREATE INDEX IDX_PR_DIARIOCONTAB_CODIGO ON PR_DIARIOCONTABILIDADE (IDPESSOA, ANO, MES, CODIGO);
