-- An amendment's commitments and a commitment's appropriation by its key: the amendments of
-- the month find their commitment through these, not by reading every commitment.

CREATE INDEX IDX_DESPES_FK_EP_EMENDA ON DESPES (FK_EP_EMENDA);
CREATE INDEX IDX_DESDIS_PK_DESDIS ON DESDIS (PK_DESDIS);
