// "PublicacaoEditalLicitacaoMural": the notices of the month's tenders posted on the entity's own
// notice board.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The query does not filter on DTPUB, so a posting without a date arrives here and is reported
// with the tender's PROCLIC and LICIT.
void PublicacaoEditalLicitacaoMural_MSG(const Registro& r, Achados& achados) {
    // The date is the one value checked; an empty NOMPUBL gives no finding.
    if (r.nulo("DTPUB"))
        achados.registrar(QStringLiteral("A data de publicação do edital não pode ser vazia."),
                          QStringLiteral("MÓDULO COMPRAS - CADASTRO DE PUBLICAÇÃO DA LICITAÇÃO. "
                                         "\r") +
                              licitacaoDaLinha(r));
}

// NOMPUBL is cut in the query to the 250 given for dsPublicacao, so the two numbers go together.
const bool registrado = registrarLayout({
    .nome = "PublicacaoEditalLicitacaoMural",
    .legenda = QStringLiteral("Publicação Edital Licitação Mural"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // Postings of one tender with the same date and the same first 250 characters of name
        // become one line. A null TIPOPUBL passes neither this test nor the opposite one in
        // PublicacaoEditalLicitacao.
        return "SELECT DISTINCT " + colunasLicitacao() +
               ", B.NUMLIC, B.DTPUB, SUBSTRING(B.NOMPUBL FROM 1 FOR 250) AS NOMPUBL"
               " FROM PUBLICLIC B INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC WHERE " +
               daEntidade() + " AND SUBSTRING(UPPER(B.TIPOPUBL) FROM 1 FOR 6) = 'QUADRO' AND " +
               licitacoesDoMes(contexto) + " ORDER BY 2, 1, 5, 7";
    }),
    .campos = {identificacao(), DTRACO("dtPublicacao", 10, "DTPUB"),
               S("dsPublicacao", 250, "NOMPUBL")},
    .validarLinha = PublicacaoEditalLicitacaoMural_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
