/*
 * Defines the line layout and the sent mark that both bank-account files register, so a change
 * here alters both. The field list reads the column aliases produced by sqlContasBacen, and the
 * two must change together.
 */
#include "modules/tesouraria/contas_bacen.h"

namespace kavro::tesouraria {

using namespace engine;

ListaCampos camposContaBacen() {
    return {
        codigoEntidade(),
        S("nrContaBancaria", 10, "IDCONTA"),
        N("cdBanco", 3, "BANCO"),
        S("cdAgencia", 7, "AGENCIA"),
        S("nrContaCorrente", 14, "CONTAC"),
        N("cdMunicipioIBGE", 5, "MUNICIPIO"),
        S("sgUF", 2, "UF"),
        S("nmContaBancaria", 80, "NOME"),
        Bruto("tpContaBancaria", fixo("99")),
        DTRACO("dtAbertura", 10, "DTLAN"),
    };
}

// The key is the raw CONTA, which the query selects beside the stripped IDCONTA for that reason.
MarcaEnviado marcaContaBacen() {
    return {.tabela = "DESCON", .chaves = {"CONTA"}};
}

} // namespace kavro::tesouraria
