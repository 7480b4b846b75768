-- Internal control: the meter of each vehicle (odometer or hour meter) and its readings at the
-- requisitions, the fuel stock's entries, and the stock balance per product between two days.

ALTER TABLE VEICULO ADD HORIMETRO VARCHAR(1);
ALTER TABLE VEICULO ADD KMINICIAL NUMERIC(18,2);
ALTER TABLE VEICULO ADD BAIXADO VARCHAR(1);
ALTER TABLE ICADREQ ADD KM NUMERIC(18,2);

-- Products received into the stock (purchases); issues are the requisitions given out.
CREATE TABLE ENTRADA_ESTOQUE (
    ID INTEGER NOT NULL,
    EMPRESA INTEGER,
    CADPRO VARCHAR(20),
    DATA DATE,
    QUAN NUMERIC(18,3),
    CONSTRAINT PK_ENTRADA_ESTOQUE PRIMARY KEY (ID)
);

-- The stock balance of every product of an entity: before the first day and at the end of
-- the last day. The mask is the form of the product codes listed; every product is listed.
SET TERM ^ ;
CREATE PROCEDURE BALANCETE_COMPRAS (EMPRESA INTEGER, DATA1 DATE, DATA2 DATE, MASCARA VARCHAR(30))
RETURNS (PRODUTO VARCHAR(20), SALDO_ANTERIOR NUMERIC(18,3), SALDO_ATUAL NUMERIC(18,3))
AS
BEGIN
    FOR SELECT P.CADPRO,
            COALESCE((SELECT SUM(E.QUAN) FROM ENTRADA_ESTOQUE E WHERE E.CADPRO = P.CADPRO
                AND E.EMPRESA = :EMPRESA AND E.DATA < :DATA1), 0)
          - COALESCE((SELECT SUM(I.QUAN2) FROM ICADREQ I INNER JOIN REQUI R ON R.REQUI = I.REQUI
                WHERE I.CADPRO = P.CADPRO AND R.EMPRESA = :EMPRESA AND R.SAID = 'S'
                AND R.DTPAG < :DATA1), 0),
            COALESCE((SELECT SUM(E.QUAN) FROM ENTRADA_ESTOQUE E WHERE E.CADPRO = P.CADPRO
                AND E.EMPRESA = :EMPRESA AND E.DATA <= :DATA2), 0)
          - COALESCE((SELECT SUM(I.QUAN2) FROM ICADREQ I INNER JOIN REQUI R ON R.REQUI = I.REQUI
                WHERE I.CADPRO = P.CADPRO AND R.EMPRESA = :EMPRESA AND R.SAID = 'S'
                AND R.DTPAG <= :DATA2), 0)
        FROM CADEST P ORDER BY P.CADPRO
        INTO :PRODUTO, :SALDO_ANTERIOR, :SALDO_ATUAL
    DO
        SUSPEND;
END^
SET TERM ; ^
