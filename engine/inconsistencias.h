#pragma once
// The inconsistency checker: the court's cross-checks of an entity and month (planning against
// budget, commitments against the journal, asset balances, bank accounts) run without writing
// any remittance file. Each module's routines record their findings in the module's error log,
// saved in the place a generation saves it; the result says per module whether errors were
// found. The routines are registered by the modules that own them, in their module's order.

#include "engine/execucao.h"
#include "shell/progresssink.h"

#include <QString>

#include <atomic>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace kavro::engine {

// The checked modules, in the order the checker runs them.
enum class ModuloInconsistencia {
    Planejamento,
    Cadastros,
    Licitacoes,
    Patrimonio,
    Contabil,
    Obras,
    Tesouraria
};

struct DescricaoModuloInconsistencia {
    ModuloInconsistencia id;
    QString caixa;            // check box: "Planejamento"
    QString legenda;          // result list: "Módulo Planejamento"
    std::string_view sigla;   // command line: "PLA"
    std::string_view logErro; // "ERROLOG_PLA.XML"
};

const std::vector<DescricaoModuloInconsistencia>& modulosInconsistencia();
// By its command-line code, any case; nullptr when unknown.
const DescricaoModuloInconsistencia* moduloInconsistenciaPorSigla(std::string_view sigla);

// One routine: records its findings in the run's log and answers whether it found errors. It
// decides by itself, from the run's context, whether it applies (opening, entity type, year).
struct RotinaInconsistencia {
    std::string_view nome; // "Convenio_INCONS"
    int ordem = 0;         // its place in the module's list
    std::function<bool(Execucao&)> rodar;
};

// A routine that is a court file's own checks (its blocking and whole-file checks, its row
// and field checks) over the rows the file would write, nothing written. 'aplica' (optional)
// says from the run's context whether it runs.
RotinaInconsistencia rotinaDoLayout(std::string_view nome, int ordem, std::string_view layout,
                                    std::function<bool(const ContextoRemessa&)> aplica = {});

class RegistroInconsistencias {
public:
    void registrar(ModuloInconsistencia modulo, RotinaInconsistencia rotina);
    // In the module's order.
    std::vector<const RotinaInconsistencia*> doModulo(ModuloInconsistencia modulo) const;

private:
    std::vector<std::pair<ModuloInconsistencia, RotinaInconsistencia>> rotinas_;
};

// The program's routines, registered at start-up by each module's own file.
const RegistroInconsistencias& inconsistenciasDoPrograma();
// Used by the modules' static initialisers; always answers true.
bool registrarInconsistencia(ModuloInconsistencia modulo, RotinaInconsistencia rotina);

// Result of a module: its errors, or no routine of it exists in this version yet.
enum class SituacaoModulo { SemErros, ErrosEncontrados, NaoImplementado };

struct ResultadoModuloInconsistencia {
    ModuloInconsistencia modulo;
    QString legenda;
    SituacaoModulo situacao;
};

class TDmVerificar {
public:
    TDmVerificar(Sessao sessao, ProgressSink& progresso);
    TDmVerificar(Sessao sessao, ProgressSink& progresso, const RegistroInconsistencias& rotinas);

    // The entity, the month and the opening flag (an opening checks as month 01 of the
    // "Abertura de Exercício" remittance); the exercise comes from the session when left at 0.
    void definirContexto(ContextoRemessa contexto);
    const ContextoRemessa& contexto() const { return contexto_; }

    // Runs the checked modules in the checker's order. Answers whether any module found
    // errors. A module reached after a cancel adds no result and keeps its saved log.
    bool verificar(const std::set<ModuloInconsistencia>& modulos);
    const std::vector<ResultadoModuloInconsistencia>& resultados() const { return resultados_; }

    // `PARARPROGRESSO` := 1, from the cancel button or a signal, on any thread; seen between
    // two routines and at the next row of a routine that reads rows.
    void cancelar() { parar_ = 1; }
    bool cancelado() const { return parar_.load() == 1; }
    std::atomic<int>& pararProgresso() { return parar_; }

private:
    Sessao sessao_;
    ProgressSink& progresso_;
    const RegistroInconsistencias& rotinas_;
    ContextoRemessa contexto_;
    LogErros log_;
    std::atomic<int> parar_{0};
    std::vector<ResultadoModuloInconsistencia> resultados_;
};

} // namespace kavro::engine
