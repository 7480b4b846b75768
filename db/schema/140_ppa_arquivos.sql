-- The multi-year plan as the court's plan files read it: the budget's projects and
-- activities, the programmes' indicators and their versions, the plan laws' justification,
-- and the movement tables the chronological updater builds from the plan's history (one row
-- per event, stamped with the month of the run that built it).

ALTER TABLE PPA_ACOES ADD ACAO2012_PR INTEGER;
ALTER TABLE PPA_ACOES ADD VERSAO2012_PR INTEGER;

ALTER TABLE TABPROJATIV ADD ENVIADO_TCE VARCHAR(1);

ALTER TABLE PPA_METAS ADD ANO1 NUMERIC(18,2);
ALTER TABLE PPA_METAS ADD ANO2 NUMERIC(18,2);
ALTER TABLE PPA_METAS ADD ANO3 NUMERIC(18,2);
ALTER TABLE PPA_METAS ADD ANO4 NUMERIC(18,2);
ALTER TABLE PPA_METAS ADD OBJET_MILENIO INTEGER;

-- One row per version of an indicator made by an alteration law.
ALTER TABLE PPA_METAALT ADD ANO1 NUMERIC(18,2);
ALTER TABLE PPA_METAALT ADD ANO2 NUMERIC(18,2);
ALTER TABLE PPA_METAALT ADD ANO3 NUMERIC(18,2);
ALTER TABLE PPA_METAALT ADD ANO4 NUMERIC(18,2);

ALTER TABLE PR_MOVIMENTOINDICADOR ADD PROGRAMA VARCHAR(4);
ALTER TABLE PR_MOVIMENTOINDICADOR ADD TABELA VARCHAR(20);

-- The value of each action in each year of its plan (first year to fourth).

-- The budget's actions before the 2012 plan, by project/activity.
CREATE TABLE TABACAO (
    PROJATIV VARCHAR(4) NOT NULL,
    NOME VARCHAR(250),
    CONSTRAINT PK_TABACAO PRIMARY KEY (PROJATIV)
);
