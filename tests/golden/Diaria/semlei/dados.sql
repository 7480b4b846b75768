-- Without the daily-allowance law file the clerk never entered the law: the file is closed
-- empty with the finding that says where to enter it, and the run goes on.
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (1, 1, 10, '2024-02-10', 1000.00);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL) VALUES (1, 1, '2024-03-05', 450.00, 12);
INSERT INTO TCMCE_DIARIA (PKEMP, NUMSUB, DT_SAIDA, DT_CHEGADA, QTD, VLR_TOTAL, VLR_UNI, UF, CODCIDADE, MOTIVO) VALUES (1, 1, '2024-03-01', '2024-03-03', 2.5, 450.00, 180.00, 'PR', '4106902', 'CURSO');
