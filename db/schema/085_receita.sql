-- The suite's revenue chart: dotted codes of 23 characters, their origin code and type.

CREATE TABLE RECTAB (
    CODRE VARCHAR(23) NOT NULL,
    CODRE_ORIGEM VARCHAR(23),
    NOMRE VARCHAR(150),
    TIPO VARCHAR(1),
    VALIDO VARCHAR(1),
    ENVIADO_TCE VARCHAR(1),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);
