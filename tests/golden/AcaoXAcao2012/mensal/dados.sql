-- The budget actions of before 2012 by project, the scope of the plan law's act and of the
-- miscellaneous law's, and each plan action's old code and version.
INSERT INTO TABACAO (PROJATIV, NOME) VALUES ('2001', 'GESTÃO');
INSERT INTO TABACAO (PROJATIV, NOME) VALUES ('2002', 'SAÚDE');
UPDATE PR_LEIATO SET ESCOPO_COD = 1 WHERE CODIGO = 10;
UPDATE PR_LEIATO SET ESCOPO_COD = 7 WHERE CODIGO = 70;
UPDATE PPA_ACOES SET ACAO2012_PR = CODACAO - 100, VERSAO2012_PR = 1;
