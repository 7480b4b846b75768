/*
 * Builds a function that maps a treasury row's kind to the updater item that numbers its movement,
 * keeping its own copies of the column name and lists.
 */
#include "modules/contabil/numeracao_tesouraria.h"

#include "engine/numeracao.h"

#include <algorithm>

namespace kavro::contabil {

engine::OrigemPorLinha origemMovimento(std::string colunaTipo, std::vector<std::string> tiposCaixa,
                                       std::vector<std::string> tiposBanco) {
    return [colunaTipo = std::move(colunaTipo), tiposCaixa = std::move(tiposCaixa),
            tiposBanco = std::move(tiposBanco)](const engine::Registro& r) {
        const std::string tipo = r.aparado(colunaTipo);
        // The cash list is searched first, so a kind present in both lists counts as cash.
        if (std::ranges::find(tiposCaixa, tipo) != tiposCaixa.end())
            return engine::atualizacao("Movimento Diário Caixa");
        if (std::ranges::find(tiposBanco, tipo) != tiposBanco.end())
            return engine::atualizacao("Movimento Diário Conta Bancária");
        return engine::semNumero();
    };
}

} // namespace kavro::contabil
