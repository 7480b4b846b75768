// "PrevisaoInicialDespesa": the initial expense forecast of the budget, one line per
// appropriation group of the entity.

#include "engine/layout.h"
#include "engine/tdmgerar.h"
#include "shell/cp1252.h"

namespace kavro::layouts {
namespace {

using namespace engine;

constexpr const char* kSql =
    "SELECT D.UNIDADE, D.ORGAO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.VINCODIGO,"
    " D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.COMPFR_STN, SUM(D.DOTAC) AS DOTAC"
    " FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
    " WHERE E.CODAUDESP = ? AND COALESCE(D.EXTRA, 'N') = 'N' AND D.DOTAC <> 0"
    " GROUP BY D.UNIDADE, D.ORGAO, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.VINCODIGO,"
    " D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.COMPFR_STN";

// Gives the constant fields' lambdas a std::string result; a bare literal would make them return
// const char*.
std::string fixo(const char* texto) {
    return texto;
}

// An appropriation without funding source cannot be reported; the line is still written.
bool PrevisaoInicialDespesa_MSG(const Registro& r, TDmGerar& g) {
    const auto fonte = r.cursor().textView(r.cursor().index("VINCODIGO"));
    // An empty source and one made only of spaces both give npos and go on to the error; one other
    // character is enough to pass.
    if (fonte.find_first_not_of(' ') != std::string_view::npos) return false;
    // Cuts trailing spaces so that the codes join without gaps: "02 " and "001" read as 02001 in
    // the message.
    auto t = [&](const char* c) {
        std::string s = r.texto(c);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return fromCp1252(s);
    };
    // Category 3, group 1, modality 90 and element 11 read as 3.1.90.11.00.00. The closing zeros
    // match the constants sent as cdSubElemento and cdDetalhamento.
    g.Gravar_Erro(
        QStringLiteral("PrevisaoInicialDespesa"),
        QStringLiteral("CAMPO VINCODIGO (CÓDIGO FONTE DE RECURSO) NÃO PODE SER VAZIO"), r.posicao(),
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE FICHAS DE DESPESA \r (CÓDIGO ÓRGÃO/UNIDADE: ") +
            t("ORGAO") + t("UNIDADE") + QStringLiteral(" CATEGORIA TCE Nº ") + t("CATEGORIA") +
            "." + t("GRUPO") + "." + t("MODALIDADE") + "." + t("ELEMENTO") + ".00.00" +
            QStringLiteral(" e Funcional Nº ") + t("FUNCAO") + t("SUBFUNCAO") + t("PROGRAMA") +
            t("PROJATIV") + ")");
    return true;
}

// Column names in the fields must match those kSql selects; DOTAC is the sum, through its alias.
// The query goes no deeper than ELEMENTO, so the two levels below it are sent as the constant 00.
const bool registrado = registrarLayout({
    .nome = "PrevisaoInicialDespesa",
    .legenda = QStringLiteral("Previsão Inicial da Despesa."),
    .consulta = [](const TDmGerar& g) -> Consulta {
        return {kSql, {g.IDPESSOA}};
    },
    .campos =
        {
            codigoEntidade(),
            campo("N", "cdCategoriaEconomica", 1, "CATEGORIA"),
            campo("N", "cdGrupoNatureza", 1, "GRUPO"),
            campo("N", "cdModalidade", 2, "MODALIDADE"),
            campo("N", "cdElemento", 2, "ELEMENTO"),
            campo("N", "cdSubElemento", 2,
                  [](const Registro&, const TDmGerar&) { return fixo("00"); }),
            campo("N", "cdDetalhamento", 2,
                  [](const Registro&, const TDmGerar&) { return fixo("00"); }),
            campo("N", "nrAnoAplicacao", 4,
                  [](const Registro&, const TDmGerar& g) { return g.sessao().exercicio; }),
            campo("", "tpOrcamento", 0, [](const Registro&, const TDmGerar&) { return fixo("1"); }),
            campo("N", "cdOrgao", 2, "ORGAO"),
            campo("N", "cdUnidade", 3, "UNIDADE"),
            campo("N", "cdFuncao", 2, "FUNCAO"),
            campo("N", "cdSubFuncao", 3, "SUBFUNCAO"),
            campo("N", "cdPrograma", 4, "PROGRAMA"),
            campo("N", "cdProjetoAtividade", 4, "PROJATIV"),
            campo("N", "cdComplementoFonte", 4, "COMPFR_STN"),
            campo("", "tpDotacao", 0, [](const Registro&, const TDmGerar&) { return fixo("1"); }),
            campo("S", "cdFonte", 5, "VINCODIGO"),
            campo("V", "vlPrevisto", 16, "DOTAC"),
        },
    .validarLinha = PrevisaoInicialDespesa_MSG,
});

} // namespace
} // namespace kavro::layouts
