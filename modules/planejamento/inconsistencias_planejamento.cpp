// The planning module's routines of the inconsistency checker, in the module's order: the
// budget against the plan, and for a city hall the programme, action and indicator checks.

#include "engine/achados.h"
#include "engine/inconsistencias.h"
#include "modules/planejamento/atos_planejamento.h"
#include "modules/planejamento/conciliacoes_alteracoes.h"
#include "modules/planejamento/conciliacoes_orcamento.h"
#include "modules/planejamento/verificacoes_ppa.h"

namespace kavro::planejamento {
namespace {

using engine::ContextoRemessa;
using engine::Execucao;
using engine::RotinaInconsistencia;

// The gate of routines 2 to 8. It keeps the budget checks out of the opening remittance.
bool foraDaAbertura(const ContextoRemessa& c) {
    return !c.abertura();
}
// Entity type 1 is the city hall. The gates of routines 9 to 17 all build on this test.
bool prefeitura(const ContextoRemessa& c) {
    return c.tipoEntidade == 1;
}

// A routine that runs only when 'aplica' says so.
RotinaInconsistencia quando(std::string_view nome, int ordem,
                            bool (*aplica)(const ContextoRemessa&),
                            std::function<bool(Execucao&)> rodar) {
    // The gate is asked on every run, not at registration, because the entity and the month are
    // known only from the run's context. A closed gate answers false, the same as a run without
    // errors. As 'aplica' is a plain function pointer, the lambdas passed for it must capture
    // nothing.
    return {nome, ordem, [aplica, rodar = std::move(rodar)](Execucao& e) {
                return aplica(e.contexto()) && rodar(e);
            }};
}

bool registrar(RotinaInconsistencia r) {
    return engine::registrarInconsistencia(engine::ModuloInconsistencia::Planejamento,
                                           std::move(r));
}

// The registering happens as a side effect of initialising this constant. The order numbers run
// from 1 to 17 without repeats, so a routine put in the middle means renumbering those after it.
const bool registradas = [] {
    registrar(engine::rotinaDoLayout("FonteReceita_MSG", 1, "FonteReceita"));
    registrar(quando("ProgramacaoFinanceira_MSG271", 2, foraDaAbertura, [](Execucao& e) {
        // This check takes a findings collector as well as the run, so it cannot go to 'quando'
        // directly. The lambda builds one for the file on each run.
        engine::AchadosArquivo achados(e.log(), "ProgramacaoFinanceira", nullptr);
        // The act's code; a missing act is an error of its own.
        return ProgramacaoFinanceira_MSG271(e, achados).empty();
    }));
    registrar(quando("ConsolidacaoLOA_MSG", 3, foraDaAbertura, ConsolidacaoLOA_MSG));
    registrar(quando("PrevisaoInicialReceita_MSG", 4, foraDaAbertura, PrevisaoInicialReceita_MSG));
    registrar(
        quando("PrevisaoAtualizadaReceita_MSG", 5, foraDaAbertura, PrevisaoAtualizadaReceita_MSG));
    registrar(quando("PrevisaoInicialDespesa_MSG", 6, foraDaAbertura, PrevisaoInicialDespesa_MSG));
    registrar(quando("AlteracaoOrcamentaria_MSG", 7, foraDaAbertura, AlteracaoOrcamentaria_MSG));
    registrar(quando("ProgramacaoFinanceira_MSG", 8, foraDaAbertura, ProgramacaoFinanceira_MSG));
    registrar(quando("MovimentoIndicador_INCONS", 9, prefeitura, MovimentoIndicador_INCONS));
    registrar(quando("MovimentoPrograma_MSG", 10, prefeitura, MovimentoPrograma_MSG));
    registrar(quando("MovimentoAcao_MSG", 11, prefeitura, MovimentoAcao_MSG));
    // For a city hall, the gates let routines 9 to 14 run in the opening, and 2 to 11 and 15 to 17
    // in any other remittance. For another entity type outside the opening, 2 to 8 remain.
    auto prefeituraNaAbertura = [](const ContextoRemessa& c) {
        return prefeitura(c) && c.abertura();
    };
    auto prefeituraNoMes = [](const ContextoRemessa& c) { return prefeitura(c) && !c.abertura(); };
    registrar(quando("MovimentoAcaoAno_INCONS", 12, prefeituraNaAbertura, [](Execucao& e) {
        engine::AchadosArquivo achados(e.log(), "MovimentoAcaoAno", nullptr);
        return MovimentoAcaoAno_INCONS(e, achados);
    }));
    registrar(quando("MedidaEsperadaObjetivoMilenio_MSG5025", 13, prefeituraNaAbertura,
                     MedidaEsperadaObjetivoMilenio_MSG5025));
    registrar(
        quando("ProgramaXIndicador_MSG_FECHAMENTO", 14, prefeituraNaAbertura, [](Execucao& e) {
            engine::AchadosArquivo achados(e.log(), "ProgramaXIndicador", nullptr);
            return ProgramaXIndicador_MSG_FECHAMENTO(e, achados);
        }));
    // Routines 15 to 17 hand their gate to rotinaDoLayout itself, so they need no 'quando' around
    // them.
    registrar(engine::rotinaDoLayout("MetasAnuaisLDO_MSG", 15, "MetasAnuaisLDO", prefeituraNoMes));
    registrar(engine::rotinaDoLayout("RenunciaReceitaLDO_MSG", 16, "RenunciaReceitaLDO",
                                     prefeituraNoMes));
    registrar(engine::rotinaDoLayout("ExpansaoDespesaContinuada_MSG", 17,
                                     "ExpansaoDespesaContinuada", prefeituraNoMes));
    return true;
}();

} // namespace
} // namespace kavro::planejamento
