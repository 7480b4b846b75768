// "ProjetoAtividade": the budget's projects and activities, each sent once.

#include "engine/layout.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Projects of the entity's appropriations and of its plan actions that have no appropriation
// yet; a project already sent is left out, and each one written is marked sent with the file.
const bool registrado = registrarLayout({
    .nome = "ProjetoAtividade",
    .legenda = QStringLiteral("Projetos e Atividades."),
    .consulta = "SELECT P.PROJATIV, P.NOME FROM TABPROJATIV P"
                " WHERE COALESCE(P.ENVIADO_TCE, 'N') <> 'S' AND (EXISTS (SELECT 1 FROM DESDIS D"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE AND D.PROJATIV = P.PROJATIV)"
                " OR EXISTS (SELECT 1 FROM PPA_ACOES A"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
                "  WHERE E.CODAUDESP = :ENTIDADE AND A.PROJATIV = P.PROJATIV"
                "  AND NOT EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = A.EMPRESA"
                "   AND D.UNIDADE = A.UNIDADE AND D.ORGAO = A.ORGAO AND D.FUNCAO = A.FUNCAO"
                "   AND D.SUBFUNCAO = A.SUBFUNCAO AND D.PROGRAMA = A.PROGRAMA"
                "   AND D.PROJATIV = A.PROJATIV)))"
                " ORDER BY P.PROJATIV",
    .campos = {codigoEntidade(), N("cdProjetoAtividade", 4, "PROJATIV"),
               N("nrAnoAplicacao", 4, exercicio), S("nmProjetoAtividade", 250, "NOME")},
    .marca = {.tabela = "TABPROJATIV", .chaves = {"PROJATIV"}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
