// "PlanoDespOrcamentaria": the entity's expense chart, each valid category sent once.

#include "engine/layout.h"
#include "shell/util_texto.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Sends the expense chart's valid rows that do not yet carry the sent flag, one line per CATECSUB.
// The ENVIADO_TCE filter and the mark declared at the end, keyed by CATECSUB on the same table,
// work together to keep a category from going out again. The check here only records a finding and
// leaves the row as it is.
void PlanoDespOrcamentaria_MSG(const Registro& r, Achados& achados) {
    // Trimmed in the same way as the tpCategoria field, so the check judges the value that is
    // written.
    const std::string tipo = r.aparado("TIPO_CAT");
    // An empty type matches neither letter and is reported too.
    if (tipo == "A" || tipo == "S") return;
    achados.registrar(
        QStringLiteral("ERRO 180: Categoria Econômica com tipo definido diferente de 'A' ou 'S'."),
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE PLANO DE DESPESA \r (CATEGORIA TCE Nº ") +
            r.mensagem("CATECSUB") + ")");
}

// A null VALIDO counts as not valid and a null ENVIADO_TCE as not yet sent; without that second
// COALESCE the comparison with null would drop the unsent rows.
const bool registrado = registrarLayout({
    .nome = "PlanoDespOrcamentaria",
    .legenda = QStringLiteral("Plano da Despesa Orçamentária."),
    .consulta = "SELECT C.CATECSUB, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, C.DESDOBRO,"
                " C.SUBDESDOBRO, C.NOME, C.TIPO_CAT FROM TABCATEC_SUB C"
                " WHERE COALESCE(C.VALIDO, 'N') = 'S' AND COALESCE(C.ENVIADO_TCE, '') <> 'S'"
                " ORDER BY C.CATECSUB",
    .campos =
        {
            codigoEntidade(),
            N("cdCategoriaEconomica", 1, "CATEGORIA"),
            N("cdGrupoNatureza", 1, "GRUPO"),
            N("cdModalidade", 2, "MODALIDADE"),
            N("cdElemento", 2, "ELEMENTO"),
            N("cdSubElemento", 2, "DESDOBRO"),
            N("cdDetalhamento", 2, "SUBDESDOBRO"),
            N("nrAnoAplicacao", 4, exercicio),
            S("nmCategoria", 250,
              [](const Registro& r) { return util::Remove_Quebras(r.texto("NOME")); }),
            S("tpCategoria", 1, [](const Registro& r) { return r.aparado("TIPO_CAT"); }),
        },
    .validarLinha = PlanoDespOrcamentaria_MSG,
    .marca = {.tabela = "TABCATEC_SUB", .chaves = {"CATECSUB"}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
