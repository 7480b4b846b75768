// "VencedorLicitacao": the winners of each item of the month's tenders. A lot that is not a
// number blocks the whole file.

#include "engine/layout.h"
#include "modules/licitacoes/licitacoes_comum.h"
#include "modules/licitacoes/vencedorlicitacao_incon.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

void lotesNumericos(Execucao& execucao, AchadosArquivo& achados) {
    execucao.progresso().criar(QStringLiteral("Vencedor de Licitação."),
                               QStringLiteral("Aguarde: Verificando Inconsistências."));
    VencedorLicitacao_INCON(execucao.leitura(), execucao.contexto(), achados);
}

const bool registrado = registrarLayout({
    .nome = "VencedorLicitacao",
    .legenda = QStringLiteral("Vencedor Licitação"),
    .bloqueio = lotesNumericos,
    .consulta = Consulta(consultaVencedores),
    .campos = {identificacao(), N("nrLote", 9, "LOTELIC"), N("nrItem", 9, "ITEM"),
               S("tpDocumento", 2, tipoDocumento()), S("nrDocumento", 15, documento()),
               Bruto("qtItem", "QTD"), Q("vlUnitario", 16, "VAUN1"),
               S("nrClassificacao", 3, "SUBEM"), DTRACO("dtHomologacao", 10, "DTHOM")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
