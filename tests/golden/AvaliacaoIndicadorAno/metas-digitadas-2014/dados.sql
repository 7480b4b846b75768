-- Up to 2014, in December: the plan-law indicators with a typed goal. 11 sums its two goals;
-- 12 belongs to the guidelines law; 13 is included by the alteration law and is reported in
-- the month its law starts, not in December; an indicator without a typed goal is left out.
INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC) VALUES (14, 1, 1, 'NV');
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (11, '12', 40.5);
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (11, '06', 2);
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (12, '12', 9);
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (13, '12', 5);
INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) VALUES (14, '12', NULL);
INSERT INTO PPA_EVOLUCAO_META (CODMETA, ANO, INDICEDEZ) VALUES (11, '2014', 70.25);
