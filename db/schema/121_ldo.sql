-- The annexes of the budget guidelines law (LDO) that the suite's PPA module keeps: fiscal
-- risks, annual fiscal goals, revenue waivers and the margin of expansion of continuing
-- expenses.

CREATE TABLE LDO_RISCOS (
    ANO INTEGER,
    TIPO INTEGER,
    DESC2 VARCHAR(250),
    VANO1 NUMERIC(18,2),
    VANO2 NUMERIC(18,2)
);

CREATE TABLE LDO_META (
    ANO INTEGER,
    COD VARCHAR(2),
    VCRRA NUMERIC(18,2),
    VCSTA NUMERIC(18,2),
    VPIBA NUMERIC(18,3),
    VCRRB NUMERIC(18,2),
    VCSTB NUMERIC(18,2),
    VPIBB NUMERIC(18,3),
    VCRRC NUMERIC(18,2),
    VCSTC NUMERIC(18,2),
    VPIBC NUMERIC(18,3)
);

CREATE TABLE LDO_RENUNCIA (
    ANO INTEGER,
    COD VARCHAR(3),
    SETOR VARCHAR(250),
    COMPE VARCHAR(250),
    VANO1 NUMERIC(18,2),
    VANO2 NUMERIC(18,2),
    VANO3 NUMERIC(18,2)
);

CREATE TABLE LDO_MARGEM (
    ANO INTEGER,
    COD VARCHAR(2),
    VANO1 NUMERIC(18,2)
);
