// "PrevisaoInicialDespesa": the initial expense forecast of the budget, one line per
// appropriation group of the entity.

#include "engine/layout.h"
#include "modules/planejamento/campos_dotacao.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// An appropriation without funding source cannot be reported; the line is still written.
void PrevisaoInicialDespesa_MSG(const Registro& r, Achados& achados) {
    // The value is trimmed first, so a source made only of blanks counts as missing.
    if (!r.aparado("VINCODIGO").empty()) return;
    // The grouped row has no record number, so the message spells out its classification. The
    // query goes down to the element only, hence the fixed ending: category 3, group 1, modality
    // 90 and element 11 read 3.1.90.11.00.00.
    achados.registrar(
        QStringLiteral("CAMPO VINCODIGO (CÓDIGO FONTE DE RECURSO) NÃO PODE SER VAZIO"),
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE FICHAS DE DESPESA \r (CÓDIGO ÓRGÃO/UNIDADE: ") +
            r.mensagem("ORGAO") + r.mensagem("UNIDADE") + QStringLiteral(" CATEGORIA TCE Nº ") +
            r.mensagem("CATEGORIA") + "." + r.mensagem("GRUPO") + "." + r.mensagem("MODALIDADE") +
            "." + r.mensagem("ELEMENTO") + ".00.00" + QStringLiteral(" e Funcional Nº ") +
            r.mensagem("FUNCAO") + r.mensagem("SUBFUNCAO") + r.mensagem("PROGRAMA") +
            r.mensagem("PROJATIV") + ")");
}

// The twelve plain columns are repeated in the GROUP BY, so a new one must be added in both places
// and may split lines. Two appropriations of 1000 and 500 equal in all twelve become one line of
// 1500; if they differ only in COMPFR_STN they stay apart. A null EXTRA counts as 'N', while a
// null DOTAC fails the test against 0 and is left out.
const bool registrado = registrarLayout({
    .nome = "PrevisaoInicialDespesa",
    .legenda = QStringLiteral("Previsão Inicial da Despesa."),
    .consulta = "SELECT D.UNIDADE, D.ORGAO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV,"
                " D.VINCODIGO, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.COMPFR_STN,"
                " SUM(D.DOTAC) AS DOTAC"
                " FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                " WHERE E.CODAUDESP = :ENTIDADE AND COALESCE(D.EXTRA, 'N') = 'N' AND D.DOTAC <> 0"
                " GROUP BY D.UNIDADE, D.ORGAO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV,"
                " D.VINCODIGO, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.COMPFR_STN",
    .campos =
        {
            codigoEntidade(),
            camposNaturezaDespesa(),
            N("nrAnoAplicacao", 4, exercicio),
            Bruto("tpOrcamento", fixo("1")),
            camposFuncionalDotacao(),
            V("vlPrevisto", 16, "DOTAC"),
        },
    .validarLinha = PrevisaoInicialDespesa_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
