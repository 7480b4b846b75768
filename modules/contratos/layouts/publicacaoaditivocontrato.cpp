// "PublicacaoAditivoContrato": where and when the extract of each additive term of the month
// was published.

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Only the official organ is tested, so a missing publication date is not reported by this check.
// The message gives CODIGO as stored, including any part after a slash.
void PublicacaoAditivoContrato_MSG(const Registro& r, Achados& achados) {
    if (!r.aparado("ORGAO_ADITIVO").empty()) return;
    achados.registrar(QStringLiteral("Aditivo de Contrato não possui o Órgão Oficial informado."),
                      QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTRATOS - ABA ADITAMENTOS \r "
                                     "(CONTRATO Nº ") +
                          r.mensagem("CODIGO") + ")");
}

const bool registrado = registrarLayout({
    .nome = "PublicacaoAditivoContrato",
    .legenda = QStringLiteral("Publicação Aditivo Contrato"),
    .consulta = Consulta([](const ContextoRemessa&) {
        // DISTINCT works on this short column list, so rows that differ only in kind or value
        // merge into one line, while a different organ or publication date keeps them apart. There
        // is no condition on CODIGO_ADITIVO, so additives of every kind are selected.
        return "SELECT DISTINCT X.TERMO, X.ANO_ADITIVO, X.DTLAN, X.CODIGO, X.TIPOATO,"
               " X.CONTRATONUM, X.ANO, X.CGC, X.ORGAO_ADITIVO, X.DTPUBLICACAO FROM " +
               aditivosDoMes() + " X ORDER BY X.DTLAN, X.CODIGO, X.TERMO";
    }),
    .campos = {identificacaoAditivo(), identificacaoContrato(false),
               S("cdOrgaoOficial", 7, "ORGAO_ADITIVO"), DTRACO("dtPublicacao", 10, "DTPUBLICACAO")},
    .validarLinha = PublicacaoAditivoContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
