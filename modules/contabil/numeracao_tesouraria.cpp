#include "modules/contabil/numeracao_tesouraria.h"

#include "engine/numeracao.h"

namespace kavro::contabil {

engine::OrigemPorLinha origemMovimento(std::string colunaTipo, std::string tipoCaixa,
                                       std::string tipoBanco) {
    return [colunaTipo = std::move(colunaTipo), tipoCaixa = std::move(tipoCaixa),
            tipoBanco = std::move(tipoBanco)](const engine::Registro& r) {
        const std::string tipo = r.aparado(colunaTipo);
        if (tipo == tipoCaixa) return engine::atualizacao("Movimento Diário Caixa");
        if (tipo == tipoBanco) return engine::atualizacao("Movimento Diário Conta Bancária");
        return engine::semNumero();
    };
}

} // namespace kavro::contabil
