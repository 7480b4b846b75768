-- Settlements of payables carried over from the previous exercise, as the carried-over
-- settlement window reads them: the keys of the same settlement in the previous exercise's
-- database (PKEMPR, NUMSUBR), the amount already paid of a settlement (VAPAG), and the
-- local, functional and economic classification the commitment had in the previous exercise.

ALTER TABLE VIEWLIQ ADD VAPAG NUMERIC(18,2) DEFAULT 0;
ALTER TABLE VIEWLIQ ADD PKEMPR INTEGER;
ALTER TABLE VIEWLIQ ADD NUMSUBR INTEGER;

ALTER TABLE DESPES ADD CODLO_ANT VARCHAR(7);
ALTER TABLE DESPES ADD CFPRO_ANT VARCHAR(21);
ALTER TABLE DESPES ADD CATEC_ANT VARCHAR(12);
