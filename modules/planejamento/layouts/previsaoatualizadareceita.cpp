// "PrevisaoAtualizadaReceita": the month's alterations of the entity's revenue forecasts, one
// line per revenue code, update type and source.

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Sums the month's nonzero forecast alterations of the run entity by reported code, update type
// and source, and writes each total as a line. RECALP gives amounts and dates, RECDIS the
// allocation and its source, and RECTAB is joined twice, for the allocation's own code and for its
// origin when that is of type 'S'. The chosen CODIGO feeds both the classification fields and
// tpDeducao, so they agree. The sign is dropped after the sum: 100 and -130 in one group give -30,
// written as 30.
void PrevisaoAtualizadaReceita_MSG(const Registro& r, Achados& achados) {
    // The null test comes first so that the number is read only when there is one. Both ends of
    // the range are accepted: 1 and 4 pass, 0 and 5 do not.
    const bool valido =
        !r.nulo("TIPO_TCE") && r.inteiro("TIPO_TCE") >= 1 && r.inteiro("TIPO_TCE") <= 4;
    if (valido) return;
    // The row is already a group, so one finding may stand for several alterations; the code and
    // the type are what identify it.
    achados.registrar(
        QStringLiteral("Erro 197: O código do Tipo de Atualização deve ser 1,2,3 ou 4 da tabela "
                       "padrão do TCE TipoAtualizacaoOrcamentaria."),
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE ALTERAÇÃO DE PREVISÃO DE RECEITA \r (RECEITA "
                       "TCE Nº ") +
            r.mensagem("CODIGO") + QStringLiteral(" COM TIPO DE ATUALIZAÇÃO Nº ") +
            r.mensagem("TIPO_TCE") + ")");
}

// The code written is the allocation's own when its origin is a synthetic code of the chart,
// otherwise its origin. A reduction is written as a positive amount.
const bool registrado = registrarLayout({
    .nome = "PrevisaoAtualizadaReceita",
    .legenda = QStringLiteral("Previsão Atualizada da Receita."),
    .consulta = "SELECT X.CODIGO, X.TIPO_TCE, X.FONTE, X.MES, X.ANO,"
                " ABS(COALESCE(CAST(SUM(X.VALOR) AS NUMERIC(14,2)), 0)) AS VALOR"
                " FROM (SELECT CASE WHEN W.CODRE IS NOT NULL THEN C.CODRE ELSE C.CODRE_ORIGEM END"
                "  AS CODIGO, Z.TIPO_TCE, A.VINCODIGO AS FONTE, EXTRACT(MONTH FROM Z.DTLAN) AS MES,"
                "  EXTRACT(YEAR FROM Z.DTLAN) AS ANO, Z.VALOR"
                "  FROM RECALP Z INNER JOIN RECDIS A ON A.FICHA = Z.FICHA"
                "  INNER JOIN RECTAB C ON C.CODRE = A.CODRE"
                "  INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA"
                "  LEFT JOIN RECTAB W ON W.CODRE = C.CODRE_ORIGEM AND W.TIPO = 'S'"
                "  WHERE EXTRACT(YEAR FROM Z.DTLAN) = :EXERCICIO"
                "  AND EXTRACT(MONTH FROM Z.DTLAN) = :NUMERO_MES AND Z.VALOR <> 0 AND A.EXTRA = 'N'"
                "  AND T.CODAUDESP = :ENTIDADE) X"
                " GROUP BY X.CODIGO, X.TIPO_TCE, X.FONTE, X.MES, X.ANO"
                " ORDER BY X.CODIGO, X.TIPO_TCE, X.FONTE",
    .campos =
        {
            codigoEntidade(),
            camposClassificacaoReceita("CODIGO"),
            S("tpDeducao", 2,
              [](const Registro& r) { return tipoDeducaoReceita(r.aparado("CODIGO")); }),
            N("tpAtualizacao", 2, "TIPO_TCE"),
            Bruto("tpOrcamento", fixo("1")),
            S("cdFonte", 5, "FONTE"),
            V("vlAtualizado", 16, "VALOR"),
            N("nrMes", 2, "MES"),
            N("nrAno", 4, "ANO"),
        },
    .validarLinha = PrevisaoAtualizadaReceita_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
