// The accounting routines of the inconsistency checker: at the opening the carried-over
// balances against the journal; in a month the agreements, commitments, settlements, their
// reversals and the payments.

#include "engine/inconsistencias.h"
#include "modules/contabil/convenio_verificacao.h"
#include "modules/contabil/regras_pagamento.h"
#include "modules/contabil/restosapagar_abertura.h"

namespace kavro::contabil {
namespace {

using engine::ContextoRemessa;
using engine::Execucao;

bool registrar(engine::RotinaInconsistencia r) {
    return engine::registrarInconsistencia(engine::ModuloInconsistencia::Contabil, std::move(r));
}

bool naAbertura(const ContextoRemessa& c) {
    return c.abertura();
}
bool noMes(const ContextoRemessa& c) {
    return !c.abertura();
}

const bool registradas = [] {
    registrar({"MovimentoContabilMensal_INCONS", 1, [](Execucao& e) {
                   return naAbertura(e.contexto()) && MovimentoContabilMensal_INCONS(e);
               }});
    registrar({"Convenio_INCONS", 2,
               [](Execucao& e) { return noMes(e.contexto()) && Convenio_INCONS(e); }});
    registrar(engine::rotinaDoLayout("Empenho_MSG", 3, "Empenho", noMes));
    registrar(engine::rotinaDoLayout("Liquidacao_MSG", 4, "Liquidacao", noMes));
    registrar(engine::rotinaDoLayout("EstornoLiquidacao_MSG", 5, "EstornoLiquidacao", noMes));
    registrar(
        {"Pagamento_MSG", 6, [](Execucao& e) { return noMes(e.contexto()) && Pagamento_MSG(e); }});
    return true;
}();

} // namespace
} // namespace kavro::contabil
