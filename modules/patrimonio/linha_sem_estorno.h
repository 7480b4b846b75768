#pragma once
// The two reversal files of the asset module: the suite keeps no reversals, and the court's
// file holds one line of zero codes and an empty name, with no "|" after the name.

#include "engine/layout.h"

namespace kavro::patrimonio {

inline engine::Layout layoutSemEstorno(std::string_view nome, QString legenda) {
    using namespace engine;
    return Layout{
        .nome = nome,
        .legenda = std::move(legenda),
        .consulta = "SELECT FIRST 1 '0' AS EMPRESA, '0' AS IDPESSOA, '' AS NOME FROM CADCLI",
        .campos =
            {
                N("idPessoa", 7, "EMPRESA"),
                N("cdCodigo", 2, "IDPESSOA"),
                S("nmNome", 80, "NOME"),
            },
        .separadorAposUltimo = false,
    };
}

} // namespace kavro::patrimonio
