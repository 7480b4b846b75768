-- The movement that paid a parcel: the updater's payments name, for every payment of the
-- month, the entity's bank or cash movement of its parcel, and a returned cheque the movement
-- it reverses; without these each of them read every movement of the entity.

CREATE INDEX IDX_PR_MOVBANCO_PARCELA ON PR_MOVIMENTODIARIOBANCO (PKEMP, NUMSUB);
CREATE INDEX IDX_PR_MOVCAIXA_PARCELA ON PR_MOVIMENTODIARIOCAIXA (PKEMP, NUMSUB);

-- The settled quantities of a settlement: a reversal's items find the rows of the settlement
-- they reverse.
CREATE INDEX IDX_PR_VIEWLIQ_QUANT_LIQ ON PR_VIEWLIQ_QUANT (PKEMP, NUMSUB);

-- A parcel's payment split rows: the debt's movements find the payment of their parcel.
CREATE INDEX IDX_RATEIO_PAGAMENTO_PARCELA ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
