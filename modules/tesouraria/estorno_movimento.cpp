/*
 * Supplies the query and the field list shared by the two reversal files; each passes its own
 * table and updater item, and the aliases selected by the first are what the second reads.
 */
#include "modules/tesouraria/estorno_movimento.h"

namespace kavro::tesouraria {

using namespace engine;

// MES and ANO are the reversal's own, so a March reversal of a February movement is selected in
// March.
std::string sqlEstornos(const char* tabela) {
    return std::string("SELECT E.CODIGO, E.ANO, E.CODORIG, E.ANOORIG, E.DTLAN, E.DEBIT,"
                       " E.CREDI, E.MOTIVO FROM ") +
           tabela +
           " E WHERE E.IDPESSOA = :ENTIDADE AND E.MES = :MES AND E.ANO = :EXERCICIO"
           " ORDER BY E.CODIGO";
}

// Debit and credit are written from separate columns, without netting.
ListaCampos camposEstorno(const char* itemAtualizacao) {
    return {
        codigoEntidade(),
        numerado(S("nrEstorno", 15, "CODIGO"), atualizacao(itemAtualizacao)),
        N("nrAnoEstorno", 4, "ANO"),
        // The reversal's own item finds the movement it reverses and writes its number.
        numerado(S("nrMovimento", 10, "CODORIG"), atualizacao(itemAtualizacao)),
        N("nrAnoMovimento", 4, "ANOORIG"),
        DTRACO("dtEstorno", 10, "DTLAN"),
        V("vlCredito", 16, "CREDI"),
        V("vlDebito", 16, "DEBIT"),
        S("dsMotivo", 250, "MOTIVO"),
    };
}

} // namespace kavro::tesouraria
