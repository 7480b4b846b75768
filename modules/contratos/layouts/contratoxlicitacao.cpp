// "ContratoXLicitacao": the tender each contract of the month came from.

#include "engine/layout.h"
#include "engine/modalidade.h"
#include "modules/contratos/contratos_comum.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The tender is reached in two steps: the contract's NUMLIC matches NLICITACAO in CADLICITACAO,
// whose own NUMLIC then finds the CADLIC row. Both are inner joins, so a contract without a tender
// gives no line. TL is the tender's own entity, which may differ from the contract's; its LEFT
// JOIN keeps the line when that entity is not found.
const bool registrado = registrarLayout({
    .nome = "ContratoXLicitacao",
    .legenda = QStringLiteral("Contrato X Licitação"),
    .consulta = std::string("SELECT DISTINCT ") + kColunasContrato +
                ", TL.CODAUDESP AS ENTIDADE_LICITACAO, L.NUMPRO, L.ANO AS ANO_LICITACAO, " +
                sqlModalidade("L.LICIT") + " AS MODALI" + kContratosDaEntidade +
                " INNER JOIN CADLICITACAO CL ON CL.NLICITACAO = A.NUMLIC"
                " INNER JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC"
                " LEFT JOIN TABEMPRESA TL ON TL.EMPRESA = L.EMPRESA WHERE" +
                kContratosDoMes + " ORDER BY A.ANO, A.CODIGO, L.ANO, L.NUMPRO",
    .campos = {identificacaoContrato(), N("idPessoaLicitacao", 7, "ENTIDADE_LICITACAO"),
               S("nrProcesso", 9, "NUMPRO"), N("nrAnoProcesso", 4, "ANO_LICITACAO"),
               S("tpModalidade", 2, "MODALI")},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
