// "ContaBancariaBACENXFonteReceita": the resource source of each sub-account of the entity's
// bank accounts, for the accounts the bank-account file reports in the same run.

#include "engine/layout.h"
#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ContaBancariaBACENXFonteReceita",
    .legenda = QStringLiteral("ContaBancariaBACENXFonteReceita"),
    .consulta = Consulta([](const ContextoRemessa& c) {
        return "SELECT DISTINCT T.CONTA, T.CONTAD, T.VINCODIGO, " +
               sqlIdentificadorConta("T.CONTA") +
               " AS IDCONTA FROM DESCON_DETALHE T INNER JOIN DESCON A ON A.CONTA = T.CONTA"
               " INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
               " WHERE COALESCE(T.BALCO_KOLV, '') NOT LIKE '3111%' AND" +
               kDaEntidade + " AND" + kNaoEncerrada + " AND" + sqlAbertaParaRemessa(c, "A.DTLAN") +
               " ORDER BY T.CONTA, T.CONTAD, T.VINCODIGO";
    }),
    .campos =
        {
            codigoEntidade(),
            S("nrContaBancariaFonte", 10, "CONTAD"),
            S("nrContaBancaria", 10, "IDCONTA"),
            S("cdFonte", 5, "VINCODIGO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
