/*
 * Holds references to what a run shares, which must outlive it, and opens its read-only snapshot
 * on first use.
 */
#include "engine/execucao.h"

namespace kavro::engine {

Execucao::Execucao(const Sessao& sessao, const ContextoRemessa& contexto, LogErros& log,
                   ProgressSink& progresso, const std::atomic<int>& parar)
    : sessao_(sessao), contexto_(contexto), log_(log), progresso_(progresso), parar_(parar) {}

Execucao::~Execucao() = default;

db::Transaction& Execucao::leitura() {
    // A snapshot that has ended is replaced by a new one, which can show later data.
    if (!leitura_ || !leitura_->isActive())
        leitura_.emplace(sessao_.conexao->begin(db::TxMode::SnapshotReadOnly));
    return *leitura_;
}

} // namespace kavro::engine
