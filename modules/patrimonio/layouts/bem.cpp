// "Bem": the entity's assets acquired in the month (in the opening remittance, those acquired
// before the exercise), each with the court's classification worked out from its account,
// origin and type. An asset without a type is still written, with its finding.

#include "engine/layout.h"
#include "modules/patrimonio/classificacao_bem.h"
#include "modules/patrimonio/verificacoes_patrimonio.h"

namespace kavro::patrimonio {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

std::string consulta(const ContextoRemessa& c) {
    return std::string(
               "SELECT P.CODIGO_PAT, P.DISCR_PAT, P.ORIG_PAT, P.CODIGO_CPL_PAT, P.DATAE_PAT,"
               " P.CODIGO_GRU_PAT, P.CHAPA_PAT, T.CODIGO_TIP, T.CODIGO_TCE_TIP"
               " FROM PT_CADPAT P LEFT JOIN PT_CADTIP T ON T.CODIGO_TIP = P.CODIGO_TIP_PAT"
               " WHERE P.EMPRESA_PAT = :EMPRESA AND ") +
           (c.abertura() ? "EXTRACT(YEAR FROM P.DATAE_PAT) < :EXERCICIO"
                         : "P.DATAE_PAT BETWEEN :INICIO_MES AND :FIM_MES") +
           " ORDER BY P.CODIGO_PAT";
}

ClassificacaoBem classificacao(const Registro& r) {
    return classificarBem(r.aparado("ORIG_PAT"), r.aparado("CODIGO_CPL_PAT"),
                          r.aparado("CODIGO_TCE_TIP"));
}

const bool registrado = registrarLayout({
    .nome = "Bem",
    .legenda = QStringLiteral("Bem"),
    .verificacao = verificarArquivoBem,
    .consulta = Consulta(consulta),
    .campos =
        {
            codigoEntidade(),
            S("cdBem", 10, "CODIGO_PAT"),
            S("dsBem", 250, [](const Registro& r) { return r.texto("DISCR_PAT").substr(0, 250); }),
            S("tpPropriedadeBem", 1,
              [](const Registro& r) { return classificacao(r).propriedade; }),
            S("idTipoNaturezaBem", 4, [](const Registro& r) { return classificacao(r).natureza; }),
            S("idTipoCategoriaBem", 4,
              [](const Registro& r) { return classificacao(r).categoria; }),
            S("idTipoDetalhamentoBem", 7,
              [](const Registro& r) { return classificacao(r).detalhamento; }),
            S("idTipoUtilizacaoBem", 1,
              [](const Registro& r) { return classificacao(r).utilizacao; }),
            DTRACO("dtAquisicao", 10, "DATAE_PAT"),
        },
    .validarLinha = Bem_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::patrimonio
