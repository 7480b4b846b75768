// The tenders' routine of the inconsistency checker: the lots of the month's winners.

#include "engine/inconsistencias.h"
#include "modules/licitacoes/vencedorlicitacao_incon.h"

namespace kavro::licitacoes {
namespace {

const bool registrada = engine::registrarInconsistencia(
    engine::ModuloInconsistencia::Licitacoes,
    {"VencedorLicitacao_INCON", 1, [](engine::Execucao& e) {
         engine::AchadosArquivo achados(e.log(), "VencedorLicitacao", nullptr);
         return VencedorLicitacao_INCON(e.leitura(), e.contexto(), achados);
     }});

} // namespace
} // namespace kavro::licitacoes
