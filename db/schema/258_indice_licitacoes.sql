-- A tender by its number: every tender file finds the tenders an entity marked for the
-- month's re-send, and the items and sessions find their tender, through it. Without it each
-- tender of the month read every tender of every year.

CREATE INDEX IDX_CADLIC_NUMLIC ON CADLIC (NUMLIC);
