-- What the annual budget files read besides the appropriations and allocations: the budget's
-- expense and revenue totals per entity, the deductions of the revenue allocations, the
-- monthly schedules (revenue collection forecast per revenue code, disbursement per source,
-- transfers between entities) and the plan's revenue projection.

-- Budget expense totals of each entity.
CREATE TABLE DESORC (
    EMPRESA INTEGER,
    DOTAC NUMERIC(18,2) DEFAULT 0
);

-- Budget revenue totals of each entity per revenue code.
CREATE TABLE RECORC (
    EMPRESA INTEGER,
    CODRE VARCHAR(23),
    TOTOR NUMERIC(18,2) DEFAULT 0
);

-- The deductions budgeted against a revenue allocation (FICHA of RECDIS).
CREATE TABLE RECORC_DEDUCOES (
    FICHA INTEGER NOT NULL,
    VALOR NUMERIC(18,2) DEFAULT 0
);

-- Monthly revenue collection forecast per revenue code.
CREATE TABLE PREREC (
    CODRE VARCHAR(23) NOT NULL,
    VJANEIRO NUMERIC(18,2) DEFAULT 0,
    VFEVEREIRO NUMERIC(18,2) DEFAULT 0,
    VMARCO NUMERIC(18,2) DEFAULT 0,
    VABRIL NUMERIC(18,2) DEFAULT 0,
    VMAIO NUMERIC(18,2) DEFAULT 0,
    VJUNHO NUMERIC(18,2) DEFAULT 0,
    VJULHO NUMERIC(18,2) DEFAULT 0,
    VAGOSTO NUMERIC(18,2) DEFAULT 0,
    VSETEMBRO NUMERIC(18,2) DEFAULT 0,
    VOUTUBRO NUMERIC(18,2) DEFAULT 0,
    VNOVEMBRO NUMERIC(18,2) DEFAULT 0,
    VDEZEMBRO NUMERIC(18,2) DEFAULT 0
);

-- Monthly disbursement schedule of each entity per application code (source).
CREATE TABLE CRODES (
    EMPRESA INTEGER,
    VINCODIGO VARCHAR(5),
    VJANEIRO NUMERIC(18,2) DEFAULT 0,
    VFEVEREIRO NUMERIC(18,2) DEFAULT 0,
    VMARCO NUMERIC(18,2) DEFAULT 0,
    VABRIL NUMERIC(18,2) DEFAULT 0,
    VMAIO NUMERIC(18,2) DEFAULT 0,
    VJUNHO NUMERIC(18,2) DEFAULT 0,
    VJULHO NUMERIC(18,2) DEFAULT 0,
    VAGOSTO NUMERIC(18,2) DEFAULT 0,
    VSETEMBRO NUMERIC(18,2) DEFAULT 0,
    VOUTUBRO NUMERIC(18,2) DEFAULT 0,
    VNOVEMBRO NUMERIC(18,2) DEFAULT 0,
    VDEZEMBRO NUMERIC(18,2) DEFAULT 0
);

-- Monthly transfer schedule of each entity; a STATUS containing "REPASSAR" is a transfer the
-- entity passes on.
CREATE TABLE CROTRAN (
    EMPRESA INTEGER,
    STATUS VARCHAR(30),
    TJAN NUMERIC(18,2) DEFAULT 0,
    TFEV NUMERIC(18,2) DEFAULT 0,
    TMAR NUMERIC(18,2) DEFAULT 0,
    TABR NUMERIC(18,2) DEFAULT 0,
    TMAI NUMERIC(18,2) DEFAULT 0,
    TJUN NUMERIC(18,2) DEFAULT 0,
    TJUL NUMERIC(18,2) DEFAULT 0,
    TAGO NUMERIC(18,2) DEFAULT 0,
    TSET NUMERIC(18,2) DEFAULT 0,
    TOUT NUMERIC(18,2) DEFAULT 0,
    TNOV NUMERIC(18,2) DEFAULT 0,
    TDEZ NUMERIC(18,2) DEFAULT 0,
    TOTAL NUMERIC(18,2) DEFAULT 0
);

-- The plan's revenue items (a revenue code of the chart each) and their projection for the
-- plan's four years, per administration (ADM: the suite's entity number).
CREATE TABLE PPA_CADREC (
    CODIGO INTEGER NOT NULL,
    CODRECEITA VARCHAR(23),
    CONSTRAINT PK_PPA_CADREC PRIMARY KEY (CODIGO)
);

CREATE TABLE PPA_RECEITA (
    ADM INTEGER NOT NULL,
    CODIGO INTEGER NOT NULL,
    ANO1 NUMERIC(18,2) DEFAULT 0,
    ANO2 NUMERIC(18,2) DEFAULT 0,
    ANO3 NUMERIC(18,2) DEFAULT 0,
    ANO4 NUMERIC(18,2) DEFAULT 0
);
