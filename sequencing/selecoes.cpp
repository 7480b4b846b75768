/*
 * Gathers the families' declaration lists into one static vector of pointers, built on the first
 * call, which the lookup by name then scans. The pointers aim into those lists, so a list must
 * neither be destroyed nor grow afterwards.
 */
#include "sequencing/selecoes.h"

namespace kavro::seq {

const std::vector<const RotinaMaterializada*>& rotinasMaterializadas() {
    static const std::vector<const RotinaMaterializada*> todas = [] {
        std::vector<const RotinaMaterializada*> r;
        for (const auto* lista :
             {&selecoesDiario(), &selecoesArrecadacao(), &selecoesDivida(), &selecoesCombustivel(),
              &selecoesPlanejamento(), &selecoesBanco(), &selecoesBancoEstorno(), &selecoesCaixa(),
              &selecoesPagamentos(), &selecoesTransferencia(), &selecoesDepositos(),
              &selecoesConciliacao(), &selecoesLiquidacao()})
            for (const auto& rotina : *lista)
                r.push_back(&rotina);
        return r;
    }();
    return todas;
}

// The first match in family order wins: of two declarations sharing a name, only the earlier is
// reachable here.
const RotinaMaterializada* rotinaMaterializada(std::string_view nome) {
    for (const RotinaMaterializada* r : rotinasMaterializadas())
        if (r->nome == nome) return r;
    return nullptr;
}

} // namespace kavro::seq
