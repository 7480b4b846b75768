#pragma once
// What every file of one run shares: the session, the run's context, one read-only snapshot of
// the database (all files of a month see the same data while clerks go on working), the error
// log, the progress, the stop flag and the reference data loaded once per run.

#include "engine/contexto.h"
#include "engine/logerros.h"
#include "shell/db/connection.h"
#include "shell/progresssink.h"

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kavro::engine {

// What a run needs of the base data module.
struct Sessao {
    std::shared_ptr<db::Connection> conexao;       // `Conexao`: the current exercise
    std::function<db::Connection&()> conexaoAnt;   // the previous exercise, opened on first use
    std::function<db::Connection&()> conexaoPcasp; // "TCE_PCASP.FDB", opened on first use
    std::string exercicio;                         // CADCLI.MEXER, four digits
    QString pastaDados;                            // path code "D": the module logs live there
    // Rows written are marked as sent. Off only to measure what the marks cost.
    bool marcarEnviados = true;
};

class Execucao {
public:
    Execucao(const Sessao& sessao, const ContextoRemessa& contexto, LogErros& log,
             ProgressSink& progresso, const std::atomic<int>& parar);
    ~Execucao();
    Execucao(const Execucao&) = delete;
    Execucao& operator=(const Execucao&) = delete;

    const ContextoRemessa& contexto() const { return contexto_; }
    const Sessao& sessao() const { return sessao_; }
    db::Connection& conexao() const { return *sessao_.conexao; }
    // The run's read-only snapshot, started on first use.
    db::Transaction& leitura();
    LogErros& log() const { return log_; }
    ProgressSink& progresso() const { return progresso_; }
    const std::atomic<int>& parar() const { return parar_; }
    bool cancelada() const { return parar_.load() == 1; }

    // Data that several files read (the registries' copies, the court's events): made by
    // 'criar' on first use and kept until the run ends.
    template <typename T, typename F> T& compartilhado(const std::string& nome, F criar) {
        auto& r = compartilhados_[nome];
        if (!r) r = std::shared_ptr<void>(criar());
        return *static_cast<T*>(r.get());
    }

private:
    const Sessao& sessao_;
    const ContextoRemessa& contexto_;
    LogErros& log_;
    ProgressSink& progresso_;
    const std::atomic<int>& parar_;
    std::optional<db::Transaction> leitura_;
    std::map<std::string, std::shared_ptr<void>> compartilhados_;
};

} // namespace kavro::engine
