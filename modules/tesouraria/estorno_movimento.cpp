#include "modules/tesouraria/estorno_movimento.h"

namespace kavro::tesouraria {

using namespace engine;

std::string sqlEstornos(const char* tabela) {
    return std::string("SELECT E.CODIGO, E.ANO, E.CODORIG, E.ANOORIG, E.DTLAN, E.DEBIT,"
                       " E.CREDI, E.MOTIVO FROM ") +
           tabela +
           " E WHERE E.IDPESSOA = :ENTIDADE AND E.MES = :MES AND E.ANO = :EXERCICIO"
           " ORDER BY E.CODIGO";
}

ListaCampos camposEstorno() {
    return {
        codigoEntidade(),
        S("nrEstorno", 15,
          "CODIGO"), // NUMERADO: updater item "CkDiario_BancoEst"/"CkDiario_CaixaEst"
        N("nrAnoEstorno", 4, "ANO"),
        S("nrMovimento", 10, "CODORIG"),
        N("nrAnoMovimento", 4, "ANOORIG"),
        DTRACO("dtEstorno", 10, "DTLAN"),
        V("vlCredito", 16, "CREDI"),
        V("vlDebito", 16, "DEBIT"),
        S("dsMotivo", 250, "MOTIVO"),
    };
}

} // namespace kavro::tesouraria
