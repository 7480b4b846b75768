// "AtualizacaoPrevisaoDespesa": the monetary update of the expense forecast, one line per
// appropriation group of the entity updated in the month.

#include "engine/layout.h"
#include "modules/planejamento/campos_dotacao.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The updates of each appropriation are summed first, so that an appropriation updated twice
// in the month counts its own amount once.
const bool registrado = registrarLayout({
    .nome = "AtualizacaoPrevisaoDespesa",
    .legenda = QStringLiteral("Atualização da Previsão da Despesa."),
    .consulta =
        "SELECT C.UNIDADE, C.ORGAO, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, C.VINCODIGO,"
        " C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, C.COMPFR_STN, C.DESDOBRO, C.CATEC,"
        " X.MES, X.ANO, SUM(C.DOTAC + X.VALOR) AS VALOR"
        " FROM (SELECT D.FICHA, EXTRACT(MONTH FROM D.DTLAN) AS MES,"
        "   EXTRACT(YEAR FROM D.DTLAN) AS ANO, SUM(COALESCE(D.VALOR, 0)) AS VALOR"
        "   FROM DESALD D WHERE D.NLANC = -1 AND D.DTLAN BETWEEN :INICIO_MES AND :FIM_MES"
        "   GROUP BY D.FICHA, EXTRACT(MONTH FROM D.DTLAN), EXTRACT(YEAR FROM D.DTLAN)) X"
        " INNER JOIN DESDIS C ON C.FICHA = X.FICHA"
        " INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA"
        " WHERE T.CODAUDESP = :ENTIDADE AND C.EXTRA = 'N' AND C.DOTAC <> 0"
        " GROUP BY C.UNIDADE, C.ORGAO, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV,"
        " C.VINCODIGO, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, C.COMPFR_STN, C.DESDOBRO,"
        " X.MES, X.ANO, C.CATEC"
        " ORDER BY C.ORGAO, C.UNIDADE, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV,"
        " C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, C.VINCODIGO",
    .campos =
        {
            codigoEntidade(),
            camposNaturezaDespesa(),
            N("nrAnoAplicacao", 4, exercicio),
            Bruto("tpAtualizacao", fixo("5")),
            Bruto("tpOrcamento", fixo("1")),
            camposFuncionalDotacao(),
            V("vlAtualizado", 16, "VALOR"),
            N("nrMes", 2, "MES"),
            N("nrAno", 4, "ANO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
