-- What the initial revenue forecast reads of the revenue allocations: the budgeted amount and
-- the group of the application code (the code's key is group plus code).
ALTER TABLE RECDIS ADD TOTOR NUMERIC(18,2) DEFAULT 0;
ALTER TABLE RECDIS ADD VINGRUPO VARCHAR(3);
