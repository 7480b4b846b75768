// "ParteContrato": the persons of the contracts signed in the month or amended in it: the
// entity's accountant (as two kinds of party), the contractor, its partners and the further
// signatories. Each must be in the person registry.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"
#include "modules/cadastros/pessoaam_registro.h"
#include "modules/contratos/contratos_comum.h"
#include "shell/cp1252.h"

namespace kavro::contratos {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

void ParteContrato_MSG(const Registro& r, Achados& achados) {
    const std::string tipo = cadastros::tipoDocumentoFornecedor(r);
    const std::string documento = cadastros::documentoFornecedor(r);
    if (cadastros::Pessoa_Cadastrada(r.execucao().conexao(), tipo.empty() ? 0 : std::stoi(tipo),
                                     documento))
        return;
    achados.registrar(QStringLiteral("A combinação entre o Tipo e Número do Documento da Parte "
                                     "não existe na tabela de Pessoas"),
                      QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (CONTRATO Nº ") +
                          r.mensagem("CODIGO") + QStringLiteral("\r (DOCUMENTO Nº ") +
                          fromCp1252(documento) + ")");
}

// Every party comes as the suite's person kind (CODTIP, "2" a natural person) and document
// (INSMF), so that one pair of fields writes them all. A contract with an amendment of the
// month counts; the amendment is found by its contract, the month tested on its rows.
std::string partes() {
    const std::string k = "SELECT K.CODIGO, K.TIPOATO, K.CONTRATONUM, K.ANO, K.CGC, ";
    return "WITH K AS (SELECT " + std::string(kColunasContrato) + ", A.CODIF, E.CPF_CONT" +
           kContratosDaEntidade + " WHERE (" + kContratosDoMes +
           ") OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO D WHERE D.CONTRATO = A.CODIGO"
           " AND D.DTLAN + 0 BETWEEN :INICIO_MES AND :FIM_MES)) " +
           k + "'5' AS TIPOPARTE, '2' AS CODTIP, K.CPF_CONT AS INSMF FROM K UNION " + k +
           "'3', '2', K.CPF_CONT FROM K UNION " + k +
           "'1', F.CODTIP, F.INSMF FROM K INNER JOIN DESFOR F ON F.CODIF = K.CODIF UNION " + k +
           "'2', F.CODTIP, F.INSMF FROM K INNER JOIN DESFOR_SOCIOS S ON S.CODIF = K.CODIF"
           " INNER JOIN DESFOR F ON F.CODIF = S.CODIF_SOCIO UNION " +
           k + "'4', '2', C.CPF FROM K INNER JOIN CPFCONTRATOS C ON C.CONTRATO = K.CODIGO" +
           " ORDER BY 4, 1, 6, 8";
}

const bool registrado = registrarLayout({
    .nome = "ParteContrato",
    .legenda = QStringLiteral("Parte Contrato"),
    .consulta = partes(),
    .campos = {identificacaoContrato(), S("tpParte", 2, "TIPOPARTE"),
               S("tpDocumento", 2, cadastros::tipoDocumentoFornecedor),
               S("nrDocumento", 15, cadastros::documentoFornecedor)},
    .validarLinha = ParteContrato_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contratos
