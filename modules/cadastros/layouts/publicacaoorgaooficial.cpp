// "PublicacaoOrgaoOficial": the publications of acts in the official bodies during the run
// month, each entity its own: a publication carries the court code of its body's entity.

#include "engine/layout.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "PublicacaoOrgaoOficial",
    .legenda = QStringLiteral("Publicação de Leis/Atos no Órgão Oficial."),
    .consulta = "SELECT P.COD_LEIATO, P.DT_PUBL, P.COD_ORGAO FROM PR_PUBLICACAO_ORGAO_OFICIAL P"
                " WHERE P.IDPESSOA = :ENTIDADE AND P.DT_PUBL BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY P.DT_PUBL, P.COD_LEIATO, P.PK_PR_PUBLICACAO_ORGAO_OFICIAL",
    .campos =
        {
            codigoEntidade(),
            N("nrLeiAto", 7, "COD_LEIATO"),
            DTRACO("dtPublicacao", 10, "DT_PUBL"),
            N("cdOrgaoOficial", 7, "COD_ORGAO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
