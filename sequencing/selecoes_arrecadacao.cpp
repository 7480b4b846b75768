// The daily revenue collection (`PR_DIARIOARRECADACAO`) and its reversals
// (`PR_ESTORNODIARIOARRECADACAO`): the entity's revenue lines of the month on budget
// allocations, and the deductions reported under the allocation they deduct from.

#include "sequencing/selecoes.h"

namespace kavro::seq {

namespace {

// The court's revenue code of an allocation D: its own code when its origin code is itself
// a synthetic code of the chart, otherwise the origin code.
#define RECEITA_INFORMADA(D)                                                                       \
    "CASE WHEN EXISTS (SELECT 1 FROM RECTAB T1 INNER JOIN RECTAB T2 ON T2.CODRE = "                \
    "T1.CODRE_ORIGEM WHERE T1.CODRE = " D ".CODRE AND T2.TIPO = 'S') THEN " D ".CODRE ELSE "       \
    "COALESCE((SELECT T1.CODRE_ORIGEM FROM RECTAB T1 WHERE T1.CODRE = " D ".CODRE), " D            \
    ".CODRE) END"
// Strips dots, hyphens and slashes from X, and nothing else: '12.345.678/0001-95' becomes
// '12345678000195', while spaces stay. X is pasted in as SQL text, so it can be a column or a
// whole expression. A null comes out null, and PAGADOR's COALESCE relies on that to fall back on
// the CGC in CADCLI when the line has no supplier.
#define SEM_PONTUACAO(X) "REPLACE(REPLACE(REPLACE(" X ", '.', ''), '-', ''), '/', '')"
// The payer: the line's supplier, else the client itself.
#define PAGADOR(VAZIO_E_SEM)                                                                       \
    "CASE WHEN F.CODIF IS NULL" VAZIO_E_SEM " THEN '3' WHEN F.CODTIP = '2' THEN '2' ELSE '3' "     \
    "END AS TIPODOC, COALESCE(" SEM_PONTUACAO("F.INSMF") ", (SELECT FIRST 1 " SEM_PONTUACAO(       \
        "K.CGC") " FROM CADCLI K)) AS DOC"
// Keeps the lines whose DTLAN falls in the run's year and month: 31/03/2024 passes with :EXERCICIO
// 2024 and :NUMERO_MES 3. The month is compared as a number, hence a parameter apart from :MES,
// which CABECA writes as text. The revenue line must carry the alias R, and a line without a date
// matches no month.
#define DO_MES                                                                                     \
    "EXTRACT(YEAR FROM R.DTLAN) = :EXERCICIO AND EXTRACT(MONTH FROM R.DTLAN) = :NUMERO_MES"
// Opens every branch of both selections with the same three leading columns, taken from the
// parameters and not from the data. The casts are needed because a bare parameter in a select list
// gives the database no type to work with. The text ends in a comma, so a column must follow it at
// once.
#define CABECA                                                                                     \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "    \
    "CAST(:MES AS VARCHAR(2)) AS MES, "

// Sign and code together decide where a revenue line goes. Positive outside '95%' is a collection
// and negative within '95%' a deduction, both taken here; the two opposite pairs are left to
// kEstorno, and a zero amount enters neither. For a deduction of -50.00 whose FICHADEDUZ leads to
// an allocation with code 17180121, the row gets RECEITA 97180121 and VALOR 50.00. Its entity is
// also that of the deducted allocation, and without such an allocation the inner join gives no
// row. The second branch is matched to the first by position, so a new column goes in the same
// place in both.
constexpr std::string_view kArrecadacao = CABECA RECEITA_INFORMADA(
    "D") " AS RECEITA, "
         "CASE WHEN D.CODRE LIKE '1913%' OR D.CODRE LIKE '1931%' OR D.CODRE LIKE '1932%' THEN '2' "
         "ELSE '1' END AS TIPOORIG, '1' AS TIPOARREC, " PAGADOR(
             " OR COALESCE(TRIM(F.INSMF), '') = ''") ", R.DTLAN, R.VAREC AS VALOR, R.NLANC AS "
                                                     "RECEIT "
                                                     "FROM RECEIT R INNER JOIN RECDIS D ON D.FICHA "
                                                     "= R.FICHA "
                                                     "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                                                     "D.EMPRESA LEFT JOIN DESFOR F ON F.CODIF = "
                                                     "R.CODIF "
                                                     "WHERE Z.CODAUDESP = :ENTIDADE AND R.VAREC > "
                                                     "0 AND D.EXTRA = 'N' AND D.CODRE NOT LIKE "
                                                     "'95%' "
                                                     "AND " DO_MES
                                                     // A deduction: reported positive, under the
                                                     // deducted allocation's code with a leading 9.
                                                     " UNION ALL " CABECA
                                                     "'9' || SUBSTRING(DD.CODRE FROM 2), "
                                                     "CASE WHEN DD.CODRE LIKE '1913%' OR DD.CODRE "
                                                     "LIKE '1931%' OR DD.CODRE LIKE '1932%' "
                                                     "THEN '2' ELSE '1' END, '1', " PAGADOR(
                                                         "") ", R.DTLAN, -R.VAREC, R.NLANC "
                                                             "FROM RECEIT R INNER JOIN RECDIS D ON "
                                                             "D.FICHA = R.FICHA "
                                                             "INNER JOIN RECDIS DD ON DD.FICHA = "
                                                             "R.FICHADEDUZ "
                                                             "INNER JOIN TABEMPRESA Z ON Z.EMPRESA "
                                                             "= DD.EMPRESA LEFT JOIN DESFOR F ON "
                                                             "F.CODIF = R.CODIF "
                                                             "WHERE Z.CODAUDESP = :ENTIDADE AND "
                                                             "R.VAREC < 0 AND D.CODRE LIKE '95%' "
                                                             "AND DD.EXTRA = 'N' "
                                                             "AND " DO_MES;

// The collection a reversal undoes: for a retention, the collection of the retention that
// the reversed parcel had on the same allocation; otherwise the line it names.
constexpr std::string_view kEstorno = CABECA
    "COALESCE(CASE WHEN R.PKEMP IS NOT NULL THEN (SELECT FIRST 1 P.CODIGO FROM DESCSUB "
    "DS INNER JOIN DESSUB S ON S.PKEMP = DS.PKEMP AND S.NUMSUB = DS.NUMSUB "
    "INNER JOIN DESCSUB DO ON DO.PKEMP = S.PKEMP AND DO.NUMSUB = S.NUMSUBA AND DO.FICHA = "
    "DS.FICHA INNER JOIN RECEIT RO ON RO.PKEMP = DO.PKEMP AND RO.NUMSUB = DO.NUMSUB AND "
    "RO.FICHA = DO.FICHA INNER JOIN PR_DIARIOARRECADACAO P ON P.RECEIT = RO.NLANC AND "
    "P.IDPESSOA = :ENTIDADE WHERE DS.PKEMP = R.PKEMP AND DS.NUMSUB = R.NUMSUB AND "
    "DS.FICHA = R.FICHA ORDER BY RO.NLANC) ELSE (SELECT FIRST 1 P.CODIGO FROM "
    "PR_DIARIOARRECADACAO P WHERE P.RECEIT = R.NLANC_ANULA AND P.IDPESSOA = :ENTIDADE "
    "ORDER BY P.CODIGO) END, 0) AS CODORIG, "
    "R.DTLAN, -R.VAREC AS VALOR, R.HISTO AS MOTIVO, R.NLANC AS RECEIT, "
    "COALESCE(R.NLANC_ANULA, 0) AS RECEIT_ORIG "
    "FROM RECEIT R INNER JOIN RECDIS D ON D.FICHA = R.FICHA "
    "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA "
    "WHERE Z.CODAUDESP = :ENTIDADE AND R.VAREC < 0 AND D.EXTRA = 'N' AND D.CODRE NOT "
    "LIKE '95%' AND " DO_MES
    // A deduction undone, always with its collection.
    " UNION ALL " CABECA "P.CODIGO, R.DTLAN, R.VAREC, R.HISTO, R.NLANC, R.NLANC_ANULA "
    "FROM RECEIT R INNER JOIN RECDIS D ON D.FICHA = R.FICHA "
    "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA "
    "INNER JOIN PR_DIARIOARRECADACAO P ON P.RECEIT = R.NLANC_ANULA AND P.IDPESSOA = :ENTIDADE "
    "WHERE Z.CODAUDESP = :ENTIDADE AND R.VAREC > 0 AND D.CODRE LIKE '95%' AND " DO_MES;

#undef RECEITA_INFORMADA
#undef SEM_PONTUACAO
#undef PAGADOR
#undef DO_MES
#undef CABECA

} // namespace

// The collection has to be materialised before its reversals, because kEstorno looks up CODIGO in
// PR_DIARIOARRECADACAO by the number of the original line. That applies to the month of the
// collection, which may be earlier than the month of the reversal.
const std::vector<RotinaMaterializada>& selecoesArrecadacao() {
    // Each column list repeats its selection's columns in the same order, 11 for the collection
    // and 9 for the reversals, so the two texts change together. The initialisers are positional:
    // the two empty braces hold the places of members the reversal gives no value, so that the
    // warning lands in its own. The warning's CODORIG = 0 is the zero that kEstorno's COALESCE
    // writes when no collection is found; an undone deduction never gets it, since its branch
    // joins the collection as an inner join.
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_DIARIOARRECADACAO", "DIARIOARRECADACAO", "Diário Arrecadacao.",
         "PR_DIARIOARRECADACAO", "CODIGO", kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, MES, RECEITA, TIPOORIG, TIPOARREC, TIPODOC, DOC, DTLAN, VALOR, RECEIT",
         kArrecadacao, "S.DTLAN, S.RECEIT"},
        // A reversal whose collection is not found is kept, and the user is told: the court's
        // file cannot report it until its collection is numbered.
        {"ATUALIZA_ESTORNODIARIOARRECADACAO",
         "ESTORNODIARIOARRECADACAO",
         "Estorno de Receita do Diário de Arrecadação ",
         "PR_ESTORNODIARIOARRECADACAO",
         "CODIGO",
         kDoMesEmDiante,
         kMesesAnteriores,
         "IDPESSOA, ANO, MES, CODORIG, DTLAN, VALOR, MOTIVO, RECEIT, RECEIT_ORIG",
         kEstorno,
         "S.DTLAN, S.RECEIT",
         {},
         {},
         {{"SELECT RECEIT FROM PR_ESTORNODIARIOARRECADACAO WHERE IDPESSOA = :ENTIDADE AND "
           "ANO = :EXERCICIO AND MES = :MES AND CODORIG = 0 ORDER BY CODIGO",
           "Estorno de receita sem a arrecadação de origem no Diário de Arrecadação (execute "
           "\"Diário de Arrecadação\" do mês da arrecadação); lançamentos: "}}},
    };
    // Handing out a reference to the static list matters: rotinasMaterializadas keeps pointers to
    // these elements, which a copy would leave dangling.
    return r;
}

} // namespace kavro::seq
