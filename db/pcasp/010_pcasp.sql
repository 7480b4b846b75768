-- The court's accounting events, as the suite installs them in "TCE_PCASP.FDB".

CREATE TABLE EVENTO (
    UF VARCHAR(2),
    ANO INTEGER,
    EVENTO VARCHAR(10),
    EVENTO_TCE VARCHAR(10),
    CODIGOAUDESP VARCHAR(20),
    DESCRICAO VARCHAR(200)
);
