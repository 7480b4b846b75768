-- Links the month's files follow row by row, each through its own index rather than a scan of
-- a large table for every outer row: a complement commitment row to the row it complements,
-- an advance request to its settlement.

CREATE INDEX IDX_DESPES_PK_DESPES ON DESPES (PK_DESPES);
CREATE INDEX IDX_VIEWLIQ_IDSOLIC ON VIEWLIQ (IDSOLIC);
