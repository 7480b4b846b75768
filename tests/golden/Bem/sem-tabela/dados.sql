-- Without the court's grouping table in the data folder: one finding, the combinations go
-- unchecked, the rows are written.
INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT, DATAE_PAT, CODIGO_GRU_PAT, CHAPA_PAT, CODIGO_CPL_PAT, CODIGO_TIP_PAT, ORIG_PAT, EMPRESA_PAT) VALUES (20, 'SOFTWARE', '2024-05-02', 3, '55', '1241199990000000000', 2, 'C', 1);
