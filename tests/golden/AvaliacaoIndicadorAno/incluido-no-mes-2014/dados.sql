-- Up to 2014, in the month its alteration law starts (April), the included indicator 13 with
-- its typed goal; the plan law's 11 waits for December.
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (11, '12', 40.5);
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (13, '12', 5);
