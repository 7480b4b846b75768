// "FonteReceita": the entity's application codes with the court's standard source each one is
// related to; every code is sent once.

#include "engine/layout.h"
#include "shell/cp1252.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Every application code must be related to a combination of the court's table, or the file
// cannot be written at all.
void FonteReceita_MSG(Execucao& execucao, AchadosArquivo& achados) {
    auto c = execucao.leitura().query(
        "SELECT V.VINGRUPO, V.VINCODIGO, COALESCE(TRIM(V.VINCODIGO_TCE2), '') AS RELACAO,"
        " (SELECT COUNT(*) FROM PR_ASSOCIAFONTES A"
        "   WHERE CAST(A.CODIGO AS VARCHAR(12)) = TRIM(V.VINCODIGO_TCE2)) AS EXISTE"
        " FROM VINCODIGO V ORDER BY V.VINGRUPO, V.VINCODIGO");
    long long linha = 0;
    while (c.next()) {
        ++linha;
        QString descricao;
        if (c.text("RELACAO").empty())
            descricao = QStringLiteral("Existe(m) código(s) de aplicação não relacionado com a "
                                       "fonte do TCE.\rO arquivo não pode ser gerado...");
        else if (c.integer("EXISTE") == 0)
            descricao = QStringLiteral("Existe(m) código(s) de aplicação com informação "
                                       "relacionada que não existe no cadastro de fonte do TCE.");
        else
            continue;
        achados.registrar(linha, descricao,
                          QStringLiteral("MÓDULO KAVRO - FONTES \r(CÓDIGO DE APLICAÇÃO Nº ") +
                              fromCp1252(c.text("VINGRUPO")).trimmed() + "-" +
                              fromCp1252(c.text("VINCODIGO")).trimmed() + ")");
    }
}

constexpr const char* kFontes =
    "SELECT V.VINGRUPO, V.VINCODIGO, A.FONTE, A.ORIGEM, A.APLICACAO, A.DESDOBRAMENTO,"
    " A.DETALHAMENTO, A.FONTE_STN, F.NOME_FONTE FROM VINCODIGO V"
    " INNER JOIN PR_ASSOCIAFONTES A ON CAST(A.CODIGO AS VARCHAR(12)) = TRIM(V.VINCODIGO_TCE2)"
    " INNER JOIN PR_FONTEPADRAO F ON F.FONTE = A.FONTE"
    " WHERE COALESCE(V.ENVIADO_TCE, '') <> 'S' AND COALESCE(TRIM(V.VINCODIGO_TCE2), '') <> ''";

const bool registrado = registrarLayout({
    .nome = "FonteReceita",
    .legenda = QStringLiteral("Fontes de Recursos."),
    .bloqueio = FonteReceita_MSG,
    // In the opening remittance the codes created this very year are left for the months.
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        return std::string(kFontes) +
               (contexto.abertura() ? " AND COALESCE(V.TIPOREENVIO, '') <>"
                                      " (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)"
                                    : "") +
               " ORDER BY V.VINGRUPO, V.VINCODIGO";
    }),
    .campos =
        {
            codigoEntidade(),
            S("cdFonteRecurso", 5, "VINCODIGO"),
            S("cdFontePadrao", 5, "FONTE"),
            N("cdOrigem", 2, "ORIGEM"),
            N("cdAplicacao", 2, "APLICACAO"),
            N("cdDesdobramento", 2, "DESDOBRAMENTO"),
            N("cdDetalhamento", 2, "DETALHAMENTO"),
            N("cdFonteSTN", 3, "FONTE_STN"),
            S("nmFonte", 250, "NOME_FONTE"),
        },
    // The code's key is its group and its code: a code of the same number in another group is
    // another code, sent when its own row is written.
    .marca = {.tabela = "VINCODIGO", .chaves = {"VINGRUPO", "VINCODIGO"}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
