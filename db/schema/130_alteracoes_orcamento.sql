-- The suite's tables behind the budget alteration files: the justifications of alterations
-- made outside the limits of the budget law, the authorisations for additional credits the
-- budget law grants, and the alterations of revenue forecasts.

CREATE TABLE DESALD_EXCECAO_JUST (
    CODJUST INTEGER NOT NULL,
    EXCLULIM VARCHAR(1),
    TIPOEXCLU INTEGER,
    CONSTRAINT PK_DESALD_EXCECAO_JUST PRIMARY KEY (CODJUST)
);

-- TIPOLEI: the scope text of the authorising act; TIPOEXCLU set for an authorisation
-- excluded from the limits.
CREATE TABLE AUTORCAM (
    CODIGO INTEGER NOT NULL,
    TIPOLEI VARCHAR(100),
    TIPOCREDITO INTEGER,
    ARTIGO VARCHAR(30),
    AUTPERC NUMERIC(18,2),
    BASE_CALCULO INTEGER,
    JUSTIFICATIVA BLOB SUB_TYPE TEXT,
    TIPOEXCLU INTEGER,
    CONSTRAINT PK_AUTORCAM PRIMARY KEY (CODIGO)
);

-- TIPO_TCE: the court's update type of the alteration.
CREATE TABLE RECALP (
    FICHA INTEGER,
    TIPO_TCE INTEGER,
    VALOR NUMERIC(18,2),
    DTLAN DATE
);
