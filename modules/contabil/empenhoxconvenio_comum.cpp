/*
 * Builds the query text that pairs the month's commitments with their agreements, leaving the
 * caller to supply the last condition and the parameters.
 */
#include "modules/contabil/empenhoxconvenio_comum.h"

namespace kavro::contabil {

// 'filtro' is pasted after the final AND: it must be a non-empty condition, with any top-level OR
// in parentheses. Commitments without a court source stay, with A's columns null, unless 'filtro'
// tests them.
std::string conveniosDosEmpenhos(const char* filtro) {
    return std::string("SELECT P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, C.CONVENIO,"
                       " C.ANO AS ANO_CONVENIO, C.PR_CODSIT"
                       " FROM DESPES P INNER JOIN CADCONV C ON C.CONVENIO = P.CONVENIO"
                       // the month's commitments drive (see kEmpenhoFichaEntidade)
                       " INNER JOIN DESDIS D ON D.FICHA = P.FICHA + 0"
                       " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                       " INNER JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO"
                       "  AND V.VINCODIGO = C.VINCODIGO"
                       " LEFT JOIN PR_ASSOCIAFONTES A ON A.CODIGO = V.VINCODIGO_TCE2"
                       " WHERE E.CODAUDESP = :ENTIDADE"
                       " AND P.DATAE BETWEEN :INICIO_MES AND :FIM_MES AND ") +
           filtro + " ORDER BY 2, 1, P.PKEMP";
}

} // namespace kavro::contabil
