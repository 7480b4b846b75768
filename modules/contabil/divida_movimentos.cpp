/*
 * Builds the SELECT for a table of numbered debt movements and the field list of a reversal line.
 */
#include "modules/contabil/divida_movimentos.h"

namespace kavro::layouts {

using namespace engine;

std::string movimentosDivida(std::string_view tabela, std::string_view colunas) {
    // Both names are pasted into the SQL, so they must be fixed text of the program; only the
    // run's values are bound.
    return "SELECT CODIGO, " + std::string(colunas) + " FROM " + std::string(tabela) +
           " WHERE IDPESSOA = :ENTIDADE AND ANO = :EXERCICIO AND MES = :MES ORDER BY CODIGO";
}

std::vector<Campo> camposEstornoDivida(const char* colunaOrigem, const char* colunaAno,
                                       const char* item) {
    // The fields are written in this order, and both numbers refer to the same updater item.
    return {
        numerado(N("nrEstorno", 9, "CODIGO"), atualizacao(item)),
        Bruto("nrAnoEstorno", exercicio),
        numerado(N("nrMovimento", 9, colunaOrigem), atualizacao(item)),
        N("nrAnoMovimento", 4, colunaAno),
        DTRACO("dtEstorno", 10, "DTLAN"),
        V("vlEstorno", 16, "VALOR"),
        S("dsMotivo", 250, "MOTIVO"),
    };
}

} // namespace kavro::layouts
