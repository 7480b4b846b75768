// "ParecerLicitacao": the legal opinions of each session of the month's tenders.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ParecerLicitacao",
    .legenda = QStringLiteral("Parecer Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // A cancelled, revoked, annulled or deserted tender has opinions of the kind "other".
        return "SELECT DISTINCT " + colunasLicitacao() +
               ", A.NUMLIC, C.CODPARECER, C.PARECERRESPDOC, C.PARECERDT,"
               " CASE WHEN TRIM(A.COMP) IN ('4', '5', '6', '7') THEN '99'"
               "  ELSE CASE C.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3'"
               "   WHEN 'D' THEN '4' WHEN 'I' THEN '5' WHEN 'O' THEN '99' WHEN 'C' THEN '0'"
               "   ELSE '99' END END AS TIPO_PARECER"
               " FROM CADLIC A INNER JOIN CADLIC_SESSAO B ON B.NUMLIC = A.NUMLIC"
               " INNER JOIN PARECERLIC C ON C.NUMLIC = B.NUMLIC AND C.SESSAO = B.SESSAO WHERE " +
               daEntidade() + " AND " + licitacoesDoMes(contexto) + " ORDER BY 2, 1, 5, 7";
    }),
    .campos = {identificacao(), N("nrParecer", 4, "CODPARECER"), S("tpDocumento", 2, fixo("2")),
               S("nrDocumento", 15, documento("PARECERRESPDOC")), S("tpParecer", 2, "TIPO_PARECER"),
               DTRACO("dtParecer", 10, "PARECERDT")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
