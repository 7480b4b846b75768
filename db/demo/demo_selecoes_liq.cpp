#include "db/demo/demo.h"

#include "shell/cp1252.h"

namespace kavro::demo {

// What the updater reads to materialise the settled quantities: a description and the
// items of every settlement (one in four with a second item of another classification, one
// in thirty in a unit the court does not have), the reversal's item under the reversed
// settlement's classification, and two of the tender's participants as its winners.
void preencherSelecoesLiquidacao(const DemoContexto& ctx) {
    db::Transaction tx = ctx.conexao.begin();
    tx.execute("INSERT INTO CADUNIMEDIDA (SIGLA, NOME, TCEMT_COD) VALUES ('CX', 'CAIXA', NULL)");
    tx.execute("UPDATE VIEWLIQ SET PRODU = IIF(VADEM < 0, CAST(? AS VARCHAR(200)),"
               " CAST(? AS VARCHAR(200)) || PKEMP)",
               {utf8ToCp1252("DEVOLUÇÃO DE MATERIAL NÃO ENTREGUE"),
                utf8ToCp1252("MATERIAL DE CONSUMO ENTREGUE - REQUISIÇÃO Nº ")});
    tx.execute("INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, QTD, VLUNIT, UND, CATEG_DESP_TCE,"
               " OBJ_DESP_TCE, ITEMLIC, LOTELIC) SELECT L.PKEMP, L.NUMSUB, 1,"
               " 1 + MOD(L.PKEMP, 9), IIF(MOD(L.PKEMP, 4) = 0, L.VADEM - 10, L.VADEM),"
               " IIF(MOD(L.PKEMP, 30) = 0, 'CX', 'UN'), '1', '2', IIF(P.NUMLIC IS NULL, NULL,"
               " MOD(L.PKEMP, 5) + 1), IIF(P.NUMLIC IS NULL, NULL, '1')"
               " FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP WHERE L.VADEM > 0");
    tx.execute("INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, QTD, VLUNIT, UND, CATEG_DESP_TCE,"
               " OBJ_DESP_TCE) SELECT PKEMP, NUMSUB, 2, 2.5, 10, 'UN', '3', '10' FROM VIEWLIQ"
               " WHERE VADEM > 0 AND MOD(PKEMP, 4) = 0");
    tx.execute("INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, QTD, VLUNIT, UND, CATEG_DESP_TCE,"
               " OBJ_DESP_TCE, ITEMLIC, LOTELIC) SELECT L.PKEMP, L.NUMSUB, 1, 1, -L.VADEM, I.UND,"
               " I.CATEG_DESP_TCE, I.OBJ_DESP_TCE, I.ITEMLIC, I.LOTELIC FROM VIEWLIQ L"
               " INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = L.PKEMP AND I.NUMLIQ = L.NUMSUBA"
               " AND I.ITEM = 1 WHERE L.VADEM < 0");
    tx.execute("INSERT INTO PROLIC (NUMLIC, CODIF) SELECT 9001, CODIF FROM DESFOR WHERE CODIF IN"
               " (101, 102)");
    tx.commit();
}

} // namespace kavro::demo
