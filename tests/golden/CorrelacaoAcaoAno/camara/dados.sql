-- The chamber's run writes only the chamber's correlated action, not the city hall's.
UPDATE PPA_PROGRAMA SET LDO = 'S' WHERE CODPROG = 1;
