// "ContratoXConvenio": the month's contracts that are agreements, by the agreement's
// chronological number (agreements outside the federal transfer system).

#include "engine/layout.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ContratoXConvenio",
    .legenda = QStringLiteral("Contrato X Convênio"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasContrato +
                ", B.CONVENIO, B.SEQ_ORDCRO, B.ANO AS ANO_CONVENIO,"
                " EXTRACT(MONTH FROM B.DATA) AS MES_CONVENIO" +
                kContratosDaEntidade +
                " INNER JOIN CADCONV B ON B.NUMERO = A.CODIGO"
                " AND COALESCE(TRIM(B.PR_CODSIT), '') = '' WHERE" +
                kContratosDoMes + " ORDER BY A.ANO, A.CODIGO, B.CONVENIO",
    .campos = {identificacaoContrato(),
               // The updater numbers the agreements in the month they were signed.
               numerado(N("nrConvenio", 9, "SEQ_ORDCRO"), atualizacao("Convênios", "MES_CONVENIO")),
               N("nrAnoConvenio", 4, "ANO_CONVENIO")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
