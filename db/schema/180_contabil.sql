-- The court's chart and journal as the accounting files read them, the correlation of
-- accounts between exercises, the revenue collections and the commitments carried over.

ALTER TABLE CONPLA_TCE
    ADD TITCO VARCHAR(200),
    ADD USUARIO VARCHAR(1),
    ADD TIPO_CONTROLE VARCHAR(1),
    ADD TIPO VARCHAR(1),
    ADD D_C VARCHAR(1),
    ADD D_C_T VARCHAR(1),
    ADD GRUPO VARCHAR(2),
    ADD GRUPO_T VARCHAR(2),
    ADD IDENTIFICADOR_SUP_FINAN VARCHAR(1),
    ADD ISF_T VARCHAR(1),
    ADD ENVIADO_TCE VARCHAR(1);

ALTER TABLE CONDIA_TCE
    ADD FORN_IDENT VARCHAR(20),
    ADD FORN_TIPO INTEGER;
CREATE INDEX IDX_CONDIA_TCE_UG_IE ON CONDIA_TCE (UG, IE);

CREATE TABLE CONDIA_TCE_CORRELACAO (
    BALCOANTERIOR VARCHAR(20) NOT NULL,
    BALCOATUAL VARCHAR(20) NOT NULL
);

-- Revenue allocations ("fichas de receita") and their collections: a positive VAREC collects,
-- a negative one reverses; FICHADEDUZ names the allocation a deduction is taken from.
CREATE TABLE RECDIS (
    FICHA INTEGER NOT NULL,
    EMPRESA INTEGER,
    CODRE VARCHAR(23),
    VINCODIGO VARCHAR(5),
    COMPFR_STN VARCHAR(4),
    EXTRA VARCHAR(1) DEFAULT 'N',
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

CREATE TABLE RECEIT (
    NLANC INTEGER NOT NULL,
    FICHA INTEGER,
    FICHADEDUZ INTEGER,
    DTLAN DATE,
    VAREC NUMERIC(18,2) DEFAULT 0,
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);
CREATE INDEX IDX_RECEIT_FICHA ON RECEIT (FICHA);

-- What the opening cross-check of carried-over commitments reads besides the updater's columns.
ALTER TABLE DESPES ADD DT_INSERIR DATE;
