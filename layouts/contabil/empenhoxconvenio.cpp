// "EmpenhoXConvenio" and "EmpenhoXConvenioSIT": the agreement behind each commitment row of
// the month; federal agreements (court source detail '02') by their own number, agreements
// captured by the transfer system by its number.

#include "engine/layout.h"

#include <string>

namespace kavro::contabil {
namespace {

using namespace engine;

// Both layouts share this query and differ only in filtro, raw SQL placed after the last AND,
// which may use aliases such as A and C. The source is matched by VINGRUPO and VINCODIGO together.
// ORDER BY 2, 1 counts select columns: year of the commitment first, then its number, so
// reordering the select list would change the sorting.
std::string convenios(const char* filtro) {
    return std::string("SELECT P.NEMPG, EXTRACT(YEAR FROM P.DATAE) AS ANOEMP, C.CONVENIO,"
                       " C.ANO AS ANO_CONVENIO, C.PR_CODSIT"
                       " FROM DESPES P INNER JOIN CADCONV C ON C.CONVENIO = P.CONVENIO"
                       " INNER JOIN DESDIS D ON D.FICHA = P.FICHA"
                       " INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                       " INNER JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO"
                       "  AND V.VINCODIGO = C.VINCODIGO"
                       " LEFT JOIN PR_ASSOCIAFONTES A ON A.CODIGO = V.VINCODIGO_TCE2"
                       " WHERE E.CODAUDESP = :ENTIDADE"
                       " AND P.DATAE BETWEEN :INICIO_MES AND :FIM_MES AND ") +
           filtro + " ORDER BY 2, 1, P.PKEMP";
}

// COALESCE around TRIM makes a null and a blank PR_CODSIT count alike as not filled in.
const bool federais = registrarLayout({
    .nome = "EmpenhoXConvenio",
    .legenda = QStringLiteral("Empenho X Convênio"),
    .consulta = convenios("A.DETALHAMENTO = '02' AND COALESCE(TRIM(C.PR_CODSIT), '') = ''"),
    .campos = {codigoEntidade(), N("nrEmpenho", 15, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), S("nrConvenio", 10, "CONVENIO"),
               N("nrAnoConvenio", 4, "ANO_CONVENIO")},
});

// The opposite of the filter above on both conditions; a '02' source with a filled PR_CODSIT meets
// neither.
const bool sit = registrarLayout({
    .nome = "EmpenhoXConvenioSIT",
    .legenda = QStringLiteral("Empenho X Convênio SIT"),
    .consulta = convenios("A.DETALHAMENTO <> '02' AND COALESCE(TRIM(C.PR_CODSIT), '') <> ''"),
    .campos = {codigoEntidade(), N("nrEmpenho", 15, "NEMPG"), N("nrAnoEmpenho", 4, "ANOEMP"),
               codigoEntidade("idPessoaEmitente"), S("cdIdentificadorSIT", 9, "PR_CODSIT")},
});

} // namespace
} // namespace kavro::contabil
