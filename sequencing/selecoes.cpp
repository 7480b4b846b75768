#include "sequencing/selecoes.h"

namespace kavro::seq {

const RotinaMaterializada* rotinaMaterializada(std::string_view nome) {
    for (const auto* lista :
         {&selecoesDiario(), &selecoesArrecadacao(), &selecoesDivida(), &selecoesCombustivel(),
          &selecoesPlanejamento(), &selecoesBanco(), &selecoesBancoEstorno(), &selecoesCaixa(),
          &selecoesPagamentos(), &selecoesTransferencia(), &selecoesDepositos(),
          &selecoesConciliacao(), &selecoesLiquidacao()})
        for (const auto& r : *lista)
            if (r.nome == nome) return &r;
    return nullptr;
}

} // namespace kavro::seq
