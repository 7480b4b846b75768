// "RecursoOrcamentarioContrato": the allocations the month's contracts are paid from, summed by
// source and classification.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Characters 'inicio' (from 1) to 'fim' of a classification text; what a short text lacks is
// left empty.
FonteCampo trecho(const char* coluna, std::size_t inicio, std::size_t fim) {
    // The lambda runs after trecho has returned and holds just the pointer to the column name, so
    // callers must pass text that lives on, such as a string literal.
    return [coluna, inicio, fim](const Registro& r) {
        const std::string texto = r.aparado(coluna);
        // The test comes first because substr throws when its start lies past the end. With
        // "3.3.90.30.01", 5 to 6 gives "90" and 14 to 15 gives an empty text, since the size is
        // 12. A text ending inside the range gives what it has. The start must be at least 1.
        return inicio > texto.size() ? std::string() : texto.substr(inicio - 1, fim - inicio + 1);
    };
}

// Allocations of one contract with equal source and classification become one line: 100.00 and
// 50.00 give 150.00. GROUP BY repeats the columns behind kColunasContrato, with ATAREGPRECO
// standing for TIPOATO, so a column added to that constant must be added there too.
const bool registrado = registrarLayout({
    .nome = "RecursoOrcamentarioContrato",
    .legenda = QStringLiteral("Recurso Orçamentário Contrato"),
    .consulta = std::string("SELECT ") + kColunasContrato +
                ", C.COMPFR_STN, C.VINCODIGO, X.CATEC, X.CODLO, X.CFPRO,"
                " SUM(COALESCE(X.VALOR, 0)) AS VALOR" +
                kContratosDaEntidade +
                " INNER JOIN CONTRATOS_DOTACAO X ON X.CONTRATO = A.CODIGO"
                " INNER JOIN DESDIS C ON C.FICHA = X.FICHA AND C.EMPRESA = A.EMPRESA WHERE" +
                kContratosDoMes +
                " GROUP BY A.CODIGO, A.ATAREGPRECO, A.CONTRATONUM, A.ANO, E.CGC, C.COMPFR_STN,"
                " C.VINCODIGO, X.CATEC, X.CODLO, X.CFPRO"
                " ORDER BY A.ANO, A.CODIGO, C.VINCODIGO, X.CATEC, X.CODLO, X.CFPRO",
    .campos = {identificacaoContrato(), N("cdFonteSTN", 4, "COMPFR_STN"),
               Bruto("tpRecurso", fixo("1")), S("cdFonte", 5, "VINCODIGO"),
               N("cdCategoriaEconomica", 1, trecho("CATEC", 1, 1)),
               N("cdGrupoNatureza", 1, trecho("CATEC", 3, 3)),
               N("cdModalidade", 2, trecho("CATEC", 5, 6)),
               N("cdElemento", 2, trecho("CATEC", 8, 9)),
               N("cdDesdobramento", 2, trecho("CATEC", 11, 12)),
               N("cdDetalhamento", 2, trecho("CATEC", 14, 15)), Bruto("nrAnoAplicacao", exercicio),
               N("cdOrgao", 2, trecho("CODLO", 3, 4)), N("cdUnidade", 3, trecho("CODLO", 5, 6)),
               N("cdFuncao", 2, trecho("CFPRO", 1, 2)), N("cdSubFuncao", 3, trecho("CFPRO", 4, 6)),
               N("cdPrograma", 4, trecho("CFPRO", 8, 11)),
               N("cdProjetoAtividade", 4, trecho("CFPRO", 13, 16)),
               Bruto("nrAnoOrcamento", exercicio), V("vlRecurso", 16, "VALOR")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
