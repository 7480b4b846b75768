// Settled quantities (`PR_VIEWLIQ_QUANT`), their reversals (`PR_VIEWLIQ_QUANTEST`) and the
// reversed fiscal documents of settlements (`PR_ESTORNODOCUMENTOFISCALLIQUID`), from the
// entity's settlements of the month on budget or carried-over commitments.

#include "sequencing/selecoes.h"

namespace kavro::seq {

namespace {

// The month's settlements L of the entity, with their commitment P and allocation C.
#define LIQUIDACOES_DO_MES                                                                         \
    "FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS C ON C.FICHA = "    \
    "P.FICHA INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA "
// Holds conditions without WHERE or AND, so each query supplies the joining word and the space
// that follows. The parentheses around the EXTRA test matter: without them the OR would bind more
// loosely than the ANDs, and an allocation with EXTRA 'N' would pass whatever its month. It relies
// on the aliases Z, C and L that LIQUIDACOES_DO_MES introduces, and a settlement with a null DATAE
// is dropped, because EXTRACT then gives null.
#define FILTRO_DO_MES                                                                              \
    "Z.CODAUDESP = :ENTIDADE AND (C.EXTRA = 'N' OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%')) "     \
    "AND EXTRACT(YEAR FROM L.DATAE) = :EXERCICIO AND EXTRACT(MONTH FROM L.DATAE) = :NUMERO_MES"
// Opens a select list and ends in a comma, so a column must follow. The casts give the parameters
// a type and width, which a bare parameter in a select list does not have. The three columns come
// in the order in which the column lists of the routines below begin (IDPESSOA, ANO, MES), so a
// change here has to be made there too.
#define CABECA                                                                                     \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "    \
    "CAST(:MES AS VARCHAR(2)) AS MES, "
// The court's unit code of an item I, 0 when its unit has none.
#define UNIDADE_TCE                                                                                \
    "CAST(COALESCE((SELECT U.TCEMT_COD FROM CADUNIMEDIDA U WHERE U.SIGLA = I.UND), 0) AS "         \
    "VARCHAR(3))"

// Items per settlement, tender, winner, classification and unit. The winner is the tender's
// participant that the commitment pays; its document type is the court's (3 company, 2
// person).
constexpr std::string_view kQuantidades =
    CABECA "G.PKEMP, G.NUMSUB, G.CATEG_DESP, SUBSTRING(G.OBJ FROM 1 FOR 5) AS OBJETO_DESP, "
           "G.IDPESSOA_LIC, G.NUMPRO_LIC, G.ANO_LIC, G.MODALI_LIC, G.LOTE_LIC, G.ITEM_LIC, "
           "G.TIPODOC_VENCEDOR, G.DOC_VENCEDOR, G.UNIDMED, G.QTDE, G.VLITEM, 0 AS VLDESCO, "
           "G.HISTO_ITEM, CAST(NULL AS VARCHAR(9)) AS SEQ_ENTRADA, CAST(NULL AS VARCHAR(4)) AS "
           "ANO_ENTRADA, 0 AS QTDE_ENTRADA, G.OBJ "
           "FROM (SELECT L.PKEMP, L.NUMSUB, I.CATEG_DESP_TCE AS CATEG_DESP, I.OBJ_DESP_TCE AS OBJ, "
           "TL.CODAUDESP AS IDPESSOA_LIC, CAST(T.NUMPRO AS VARCHAR(9)) AS NUMPRO_LIC, "
           "CAST(T.ANO AS VARCHAR(4)) AS ANO_LIC, CAST(CASE WHEN T.LICIT LIKE '%CONVITE%' THEN "
           "'1' WHEN T.LICIT LIKE '%TOMADA%' THEN '2' WHEN T.LICIT LIKE '%CONCORR%' THEN '3' "
           "WHEN T.LICIT LIKE '%CONCURSO%' THEN '4' WHEN T.LICIT LIKE '%LEILÃO%' THEN '5' WHEN "
           "T.LICIT LIKE '%PREGÃO%' THEN '6' WHEN T.LICIT LIKE '%DISPEN%' THEN '7' WHEN T.LICIT "
           "LIKE '%INEXIGIB%' THEN '8' END AS VARCHAR(2)) AS MODALI_LIC, I.LOTELIC AS LOTE_LIC, "
           "I.ITEMLIC AS ITEM_LIC, CAST(CASE F.CODTIP WHEN '1' THEN '3' WHEN '2' THEN '2' END AS "
           "VARCHAR(2)) AS TIPODOC_VENCEDOR, REPLACE(REPLACE(REPLACE(F.INSMF, '.', ''), '-', ''), "
           "'/', '') AS DOC_VENCEDOR, CAST(COALESCE(U.TCEMT_COD, 0) AS VARCHAR(3)) AS UNIDMED, "
           "CAST(SUBSTRING(L.PRODU FROM 1 FOR 1000) AS VARCHAR(1000)) AS HISTO_ITEM, "
           "SUM(I.QTD) AS QTDE, SUM(I.VLUNIT) AS VLITEM " LIQUIDACOES_DO_MES
           "INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = L.PKEMP AND I.NUMLIQ = L.NUMSUB "
           "LEFT JOIN CADLICITACAO CL ON CL.NLICITACAO = P.NUMLIC "
           "LEFT JOIN CADLIC T ON T.NUMLIC = CL.NUMLIC "
           "LEFT JOIN TABEMPRESA TL ON TL.EMPRESA = T.EMPRESA "
           "LEFT JOIN PROLIC PL ON PL.NUMLIC = T.NUMLIC AND PL.CODIF = P.CODIF "
           "LEFT JOIN DESFOR F ON F.CODIF = PL.CODIF "
           "LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = I.UND "
           "WHERE L.VADEM > 0 AND " FILTRO_DO_MES
           " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14) G";

// The reversed settlement's row that an item reverses: the one of the same classification,
// tender item, lot and unit, else the settlement's first. A reversal never counts an item
// once per row of the settlement it reverses.
#define LINHAS_DA_REVERTIDA                                                                        \
    "FROM PR_VIEWLIQ_QUANT Q WHERE Q.PKEMP = L.PKEMP AND Q.NUMSUB = L.NUMSUBA AND Q.IDPESSOA = "   \
    ":ENTIDADE"
// The innermost query finds SEQORIG item by item, and the sum comes after it, so items that
// reverse different rows stay apart. If the reversed settlement has rows 40 and 41, an item
// matching 41 gets 41 and one matching neither gets 40; two lines of one ITEM with quantities 2
// and 3, both on 41, become one row of 5. IS NOT DISTINCT FROM lets an item without tender data
// match a row whose tender columns are null, while the unit can use plain equality because both
// sides turn a missing code into 0.
constexpr std::string_view kQuantidadesEstorno = CABECA
    "G.SEQORIG, (SELECT MIN(Q.ANO) FROM PR_VIEWLIQ_QUANT Q WHERE Q.SEQ = G.SEQORIG AND "
    "Q.PKEMP = G.PKEMP AND Q.IDPESSOA = :ENTIDADE) AS ANOORIG, G.PKEMP, G.NUMSUB, G.ITEM, "
    "G.QTDE, G.VLITEM, 0 AS VLDESCO, G.MOTIVO, G.NEMPG "
    "FROM (SELECT H.NEMPG, H.PKEMP, H.NUMSUB, H.ITEM, H.SEQORIG, H.MOTIVO, SUM(H.QTD) AS "
    "QTDE, SUM(H.VLUNIT) AS VLITEM FROM (SELECT P.NEMPG, L.PKEMP, L.NUMSUB, I.ITEM, I.QTD, "
    "I.VLUNIT, COALESCE((SELECT MIN(Q.SEQ) " LINHAS_DA_REVERTIDA
    " AND Q.CATEG_DESP IS NOT DISTINCT FROM I.CATEG_DESP_TCE AND Q.OBJETO_DESP IS NOT "
    "DISTINCT FROM SUBSTRING(I.OBJ_DESP_TCE FROM 1 FOR 5) AND Q.ITEM_LIC IS NOT DISTINCT "
    "FROM I.ITEMLIC AND Q.LOTE_LIC IS NOT DISTINCT FROM I.LOTELIC AND Q.UNIDMED = " UNIDADE_TCE
    "), (SELECT MIN(Q.SEQ) " LINHAS_DA_REVERTIDA ")) AS SEQORIG, "
    "CAST(SUBSTRING(L.PRODU FROM 1 FOR 100) AS VARCHAR(100)) AS MOTIVO " LIQUIDACOES_DO_MES
    "INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = L.PKEMP AND I.NUMLIQ = L.NUMSUB "
    "INNER JOIN VIEWLIQ E ON E.PKEMP = L.PKEMP AND E.NUMSUB = L.NUMSUBA "
    "WHERE L.VADEM < 0 AND " FILTRO_DO_MES ") H GROUP BY 1, 2, 3, 4, 5, 6) G "
    "WHERE G.SEQORIG IS NOT NULL";

// Invoices and other fiscal documents of the month's settlement reversals, each against the
// settlement it reverses.
#define DOCUMENTO(TIPODOC, NUMERO, FONTE)                                                          \
    "SELECT CAST(EXTRACT(YEAR FROM L.DATAE) AS VARCHAR(4)) AS ANO, COALESCE("                      \
    "E.LIQSEQ_ORDCRONOL, 0) AS LIQSEQ, CAST(EXTRACT(YEAR FROM E.DATAE) AS VARCHAR(4)) AS "         \
    "ANOLIQSEQ, CAST(" TIPODOC " AS VARCHAR(2)) AS TIPODOC, CAST(" NUMERO " AS VARCHAR(20)) AS "   \
    "NRDOCUMENTO, N.TIPOSERIE, CAST(CASE WHEN COALESCE(TRIM(N.SERIE), '') = '' THEN 'NINF' "       \
    "ELSE N.SERIE END AS VARCHAR(50)) AS DESCR_TIPOSERIE, L.PKEMP, L.NUMSUB, CAST('" FONTE         \
    "' AS VARCHAR(20)) AS TABELA, "
// Invoices come from NOTA under type '01' and the other documents from VIEWLIQ_DOCFISCAL, where
// types '1' and '01' are excluded so that an invoice is not reported twice. The document's own
// negative value selects it and is stored with the sign turned: -150.00 becomes 150.00. LIQSEQ and
// its year belong to the reversed settlement E, not to the reversal L, and LIQSEQ is 0 while E has
// no number. UNION ALL keeps documents that look alike as separate rows; the second branch takes
// its column names from the first.
constexpr std::string_view kDocumentosEstorno = CABECA
    "X.LIQSEQ, X.ANOLIQSEQ, CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOAORIGEM, X.TIPODOC, "
    "X.NRDOCUMENTO, X.TIPOSERIE, X.DESCR_TIPOSERIE, X.VLESTORNO, X.PKEMP, X.NUMSUB, "
    "X.TABELA, X.DATA FROM (" DOCUMENTO(
        "'01'", "SUBSTRING(N.NOTA FROM 1 FOR 20)",
        "NOTA") "-N.VALOR AS VLESTORNO, N.DTLAN AS DATA " LIQUIDACOES_DO_MES
                "INNER JOIN VIEWLIQ E ON E.PKEMP = L.PKEMP AND E.NUMSUB = L.NUMSUBA "
                "INNER JOIN NOTA N ON N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB "
                "WHERE N.VALOR < 0 AND " FILTRO_DO_MES " UNION ALL " DOCUMENTO(
                    "SUBSTRING(N.TIPODOC FROM 1 FOR 2)", "SUBSTRING(N.NUMDOC FROM 1 FOR 15)",
                    "VIEWLIQ_DOCFISCAL") "-N.VALORDOC, N.DATADOC " LIQUIDACOES_DO_MES
                                         "INNER JOIN VIEWLIQ E ON E.PKEMP = L.PKEMP AND E.NUMSUB = "
                                         "L.NUMSUBA INNER JOIN VIEWLIQ_DOCFISCAL N ON N.PKEMP = "
                                         "L.PKEMP AND N.NUMSUB = L.NUMSUB WHERE N.VALORDOC < 0 AND "
                                         "TRIM(N.TIPODOC) NOT IN ('1', '01') AND " FILTRO_DO_MES
                                         ") X";

#undef LIQUIDACOES_DO_MES
#undef FILTRO_DO_MES
#undef CABECA
#undef UNIDADE_TCE
#undef LINHAS_DA_REVERTIDA
#undef DOCUMENTO

} // namespace

// The first routine must have filled PR_VIEWLIQ_QUANT before the second one runs: the reversal
// query looks up SEQORIG and ANOORIG in that table and discards every item for which it finds no
// row. The reversed settlement may belong to an earlier month, so that month's rows have to be
// there as well. The fiscal document routine reads the source tables directly and does not depend
// on the other two.
const std::vector<RotinaMaterializada>& selecoesLiquidacao() {
    // Built once, on the first call. In each entry the column list follows the order of the
    // query's select list, and the last field sorts the query under the alias S. OBJ, NEMPG and
    // DATA are selected for that sort alone and are not in the column lists, so removing them from
    // a query breaks its ordering. The sort of the settled quantities names all fourteen grouping
    // columns, so no two rows tie and the same data comes out in the same sequence on a new run.
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_VIEWLIQQUANT", "LIQUIDACAOQUANTITATIVAEMPENHO",
         "Liquidação Quantitativa de Empenho", "PR_VIEWLIQ_QUANT", "SEQ", kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, MES, PKEMP, NUMSUB, CATEG_DESP, OBJETO_DESP, IDPESSOA_LIC, NUMPRO_LIC, "
         "ANO_LIC, MODALI_LIC, LOTE_LIC, ITEM_LIC, TIPODOC_VENCEDOR, DOC_VENCEDOR, UNIDMED, QTDE, "
         "VLITEM, VLDESCO, HISTO_ITEM, SEQ_ENTRADA, ANO_ENTRADA, QTDE_ENTRADA",
         kQuantidades,
         "S.PKEMP, S.NUMSUB, S.CATEG_DESP, S.OBJ, S.ITEM_LIC, S.LOTE_LIC, S.UNIDMED, "
         "S.IDPESSOA_LIC, S.NUMPRO_LIC, S.ANO_LIC, S.MODALI_LIC, S.TIPODOC_VENCEDOR, "
         "S.DOC_VENCEDOR, S.HISTO_ITEM"},
        {"ATUALIZA_VIEWLIQQUANTEST", "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO",
         "Estorno de Liquidação Quantitativa de Empenho", "PR_VIEWLIQ_QUANTEST", "SEQ",
         kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, MES, SEQORIG, ANOORIG, PKEMP, NUMSUB, ITEM, QTDE, VLITEM, VLDESCO, MOTIVO",
         kQuantidadesEstorno, "S.NEMPG, S.PKEMP, S.NUMSUB, S.ITEM, S.SEQORIG"},
        {"ATUALIZA_DOCUMENTOFISCAL_EST", "ESTORNODOCUMENTOFISCALLIQUIDACAO",
         "Estorno de Documento Fiscal de Liquidação.", "PR_ESTORNODOCUMENTOFISCALLIQUID", "CODIGO",
         kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, MES, LIQSEQ, ANOLIQSEQ, IDPESSOAORIGEM, TIPODOC, NRDOCUMENTO, TIPOSERIE, "
         "DESCR_TIPOSERIE, VLESTORNO, PKEMP, NUMSUB, TABELA",
         kDocumentosEstorno,
         "S.DATA, S.PKEMP, S.NUMSUB, S.TABELA, S.TIPODOC, S.NRDOCUMENTO, S.DESCR_TIPOSERIE, "
         "S.VLESTORNO"},
    };
    // The list has static storage, so the reference stays valid for callers until the program
    // ends.
    return r;
}

} // namespace kavro::seq
