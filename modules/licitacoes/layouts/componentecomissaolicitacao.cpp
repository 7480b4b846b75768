// "ComponenteComissaoLicitacao": the members of the commissions that judged the month's tenders,
// with the act that designated each commission.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"
#include "modules/licitacoes/licitacoes_comum.h"

namespace kavro::licitacoes {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Finds the act in the registry by four keys, whose values must stay in the order of the names in
// the text: commission code, table "COMISSAO", not excluded, and starting year equal to the
// exercise. An act recorded under another starting year is therefore not matched.
std::optional<int> atoDaComissao(const Registro& r) {
    return cadastros::registroLeiAto(r.execucao())
        .localizar("KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL",
                   {std::to_string(r.inteiro("CODCOMISS")), "COMISSAO", "N",
                    r.contexto().exercicioTexto()});
}

// A commission without its designation act in the registry: logged, the line still written.
void ComponenteComissaoLicitacao_MSG(const Registro& r, Achados& achados) {
    // Uses the same lookup as the cdAtoDesignacao field, so a finding is recorded for the rows
    // where that field is written empty.
    if (atoDaComissao(r)) return;
    achados.registrar(
        QStringLiteral("O código de controle do ato de designação da comissão de licitações não "
                       "foi importado no cadastro de Leis e Atos do KAVRO\r ou não foi informado "
                       "no cadastro da licitação."),
        QStringLiteral("MÓDULO KAVRO - CADASTRO DE LEIS E ATOS \rMÓDULO COMPRAS - CADASTRO DE "
                       "LICITAÇÕES ") +
            licitacaoDaLinha(r));
}

const bool registrado = registrarLayout({
    .nome = "ComponenteComissaoLicitacao",
    .legenda = QStringLiteral("Componente Comissão Licitação"),
    .consulta = Consulta([](const ContextoRemessa& contexto) {
        // In each CASE the first match wins, so a CARGO containing both MEMBR and PRESI gives '2'.
        // An unlisted CARGO gives '6', but an unlisted CARGOTP leaves VINCULO null. The CARGO
        // column is filled only where VINCULO is '99'; its NOT list repeats the earlier VINCULO
        // tests, and the two must be changed together. Members without a name are skipped, and
        // ORDER BY counts positions from the first column of colunasLicitacao.
        return "SELECT DISTINCT " + colunasLicitacao("A", true) +
               ", A.NUMLIC, LC.CODCOMISS, B.NOME, B.CPF,"
               " CASE WHEN UPPER(B.CARGO) LIKE '%LEILO%' THEN '1'"
               "  WHEN UPPER(B.CARGO) LIKE '%MEMBR%' THEN '2'"
               "  WHEN UPPER(B.CARGO) LIKE '%PRESI%' THEN '3'"
               "  WHEN UPPER(B.CARGO) LIKE '%SECRE%' THEN '4'"
               "  WHEN UPPER(B.CARGO) LIKE '%DESIG%' THEN '5' ELSE '6' END AS TIPO_CARGO,"
               " CASE WHEN UPPER(B.CARGOTP) LIKE '%SERVIDOR EFETIVO%' THEN '1'"
               "  WHEN UPPER(B.CARGOTP) LIKE '%EMPREGO TEMP%' THEN '2'"
               "  WHEN UPPER(B.CARGOTP) LIKE '%CARGO COMISS%' THEN '3'"
               "  WHEN UPPER(B.CARGOTP) LIKE '%AGENTE POL%' THEN '4'"
               "  WHEN UPPER(B.CARGOTP) LIKE '%OUTRA%' THEN '99' END AS VINCULO,"
               " CASE WHEN UPPER(B.CARGOTP) LIKE '%OUTRA%' AND NOT ("
               "  UPPER(B.CARGOTP) LIKE '%SERVIDOR EFETIVO%' OR UPPER(B.CARGOTP) LIKE"
               "  '%EMPREGO TEMP%' OR UPPER(B.CARGOTP) LIKE '%CARGO COMISS%' OR"
               "  UPPER(B.CARGOTP) LIKE '%AGENTE POL%') THEN B.CARGO END AS CARGO"
               " FROM CADLIC A INNER JOIN LICITCOMISS LC ON LC.NUMLIC = A.NUMLIC"
               " INNER JOIN MEMBROS B ON B.CODCOMISS = LC.CODCOMISS WHERE " +
               daEntidade() + " AND COALESCE(TRIM(B.NOME), '') <> '' AND " +
               licitacoesDoMes(contexto) + " ORDER BY 2, 8, 1, 5, 9";
    }),
    .campos = {identificacao(),
               S("cdAtoDesignacao", 7,
                 [](const Registro& r) {
                     // Without an act the field is left empty instead of dropping the member's
                     // line; the validation reports the reason.
                     const auto codigo = atoDaComissao(r);
                     return codigo ? std::to_string(*codigo) : std::string();
                 }),
               S("tpDocumento", 2, fixo("2")), S("nrCpf", 15, documento("CPF")),
               S("tpCargo", 1, "TIPO_CARGO"), S("tpVinculo", 2, "VINCULO"),
               S("dsCargo", 50, vazioSeNulo("CARGO"))},
    .validarLinha = ComponenteComissaoLicitacao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::licitacoes
