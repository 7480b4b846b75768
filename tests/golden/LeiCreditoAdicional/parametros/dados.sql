-- Two rows of budget parameters: which decrees the budget law authorised is unknown, so the
-- file is left empty with one finding instead of failing or writing every decree.
INSERT INTO PARAMORC (LEI) VALUES (2087);
INSERT INTO PARAMORC (LEI) VALUES (3001);
