-- The court's chart and journal as the accounting files read them, the correlation of
-- accounts between exercises, the revenue collections and the commitments carried over.
-- Tables and columns that the updater's selections also declare are written as they do.

ALTER TABLE CONPLA_TCE ADD TITCO VARCHAR(200);
ALTER TABLE CONPLA_TCE ADD USUARIO VARCHAR(1);
ALTER TABLE CONPLA_TCE ADD TIPO_CONTROLE VARCHAR(1);
ALTER TABLE CONPLA_TCE ADD TIPO VARCHAR(1);
ALTER TABLE CONPLA_TCE ADD D_C_T VARCHAR(1);
ALTER TABLE CONPLA_TCE ADD GRUPO VARCHAR(2);
ALTER TABLE CONPLA_TCE ADD GRUPO_T VARCHAR(2);
ALTER TABLE CONPLA_TCE ADD ISF_T VARCHAR(1);
ALTER TABLE CONPLA_TCE ADD ENVIADO_TCE VARCHAR(1);

ALTER TABLE CONDIA_TCE ADD FORN_IDENT VARCHAR(20);
ALTER TABLE CONDIA_TCE ADD FORN_TIPO INTEGER;
CREATE INDEX IDX_CONDIA_TCE_UG_IE ON CONDIA_TCE (UG, IE);

CREATE TABLE CONDIA_TCE_CORRELACAO (
    BALCOANTERIOR VARCHAR(20) NOT NULL,
    BALCOATUAL VARCHAR(20) NOT NULL
);

-- Revenue allocations ("fichas de receita") and their lines: a positive VAREC collects, a
-- negative one reverses; FICHADEDUZ names the allocation a deduction is taken from.
ALTER TABLE RECDIS ADD COMPFR_STN VARCHAR(4);

CREATE INDEX IDX_RECEIT_FICHA ON RECEIT (FICHA);

-- What the opening cross-check of carried-over commitments reads besides the updater's columns.
ALTER TABLE DESPES ADD DT_INSERIR DATE;
