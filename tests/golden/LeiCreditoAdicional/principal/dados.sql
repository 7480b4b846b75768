-- The budget law is 2087: decree 10 stays out. Decree 11's values are summed signed per
-- resource and credit type (1.000,00 - 400,00 + 50,00, and 999,00 of appropriation 3, whose
-- unregistered project only the alteration lines leave out); resource 7 reducing falls to the
-- appropriation's extraordinary credit (6). A monthly run has no executing entity.
INSERT INTO PARAMORC (LEI) VALUES (2087);
