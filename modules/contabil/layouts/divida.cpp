// "Divida": the entity's register of funded debt (loans, financing, instalment agreements),
// the whole register at every run.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"
#include "shell/util_texto.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The suite may keep the law as "number/year"; the registry knows the debt's law by its number.
std::string numeroLei(const Registro& r) {
    const std::string lei = r.aparado("LEI");
    return util::Aparado(lei.substr(0, lei.find('/'))).substr(0, 7);
}

// The court code of the authorising law; empty when the registry has no such act this year.
std::string codigoLei(const Registro& r) {
    const auto codigo =
        cadastros::registroLeiAto(r.execucao())
            .localizar("KOLV_LEIATO;TB;EXCLUIDO_SIMAM;ANOINICIAL",
                       {numeroLei(r), "CADDIVIDA_FUNDADA", "N", r.contexto().exercicioTexto()});
    return codigo ? std::to_string(*codigo) : std::string();
}

void Divida_MSG(const Registro& r, Achados& achados) {
    const QString resolver =
        QStringLiteral("MÓDULO CONTAS - CADASTRO DE DÍVIDA FUNDADA (DÍVIDA CÓDIGO ") +
        r.mensagem("NDIV") + QStringLiteral(") ");
    if (r.aparado("NRCONTRATO").empty())
        achados.registrar(QStringLiteral("Número de Contrato da Dívida não informado."), resolver);
    for (const char* coluna : {"ORIGEM", "NATUREZA", "GRUPO", "TIPO"})
        if (r.aparado(coluna).empty()) {
            achados.registrar(QStringLiteral("Dados de Consolidação da Dívida não informado."),
                              resolver);
            break;
        }
    if (r.nulo("DTASSI"))
        achados.registrar(QStringLiteral("Data de Assinatura do Contrato não informado ou \ro "
                                         "Contrato informado na Divida não existe na tabela de "
                                         "Contratos."),
                          resolver);
    // A number of another act (NATO_OUTROS) is no contract code: looking it up among the
    // contracts would leave such a debt with errors for good.
    if (r.aparado("NATO_OUTROS").empty() && r.nulo("CONTRATO_CADASTRADO"))
        achados.registrar(QStringLiteral("Número de Contrato ") + r.mensagem("NRCONTRATO") +
                              QStringLiteral(" não existe na tabela de Contratos."),
                          resolver);
}

const bool registrado = registrarLayout({
    .nome = "Divida",
    .legenda = QStringLiteral("Dívida"),
    .consulta =
        "SELECT D.NDIV, D.ANODIV, D.ORIGEM, D.NATUREZA, D.GRUPO, D.TIPO, D.LEI, D.OFICIO_STN,"
        " D.OFICIO_STN_DT, D.DESCRICAO, D.QTD_PARC, D.SALDO_INICIAL AS VALOR, D.NATO_OUTROS,"
        " COALESCE(NULLIF(TRIM(D.NATO_OUTROS), ''), D.CONTRATO) AS NRCONTRATO,"
        " COALESCE(D.DTATO_OUTROS, C.DTASSI) AS DTASSI, C.CODIGO AS CONTRATO_CADASTRADO"
        " FROM DIVIDA D LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA"
        " LEFT JOIN CONTRATOS C ON C.CODIGO = D.CONTRATO"
        " WHERE E.CODAUDESP = :ENTIDADE ORDER BY D.NDIV, D.ANODIV",
    .campos =
        {
            codigoEntidade(),
            N("nrDivida", 9, "NDIV"),
            Bruto("nrAnoDivida", exercicio),
            Bruto("tpOrigem", "ORIGEM"),
            Bruto("tpNatureza", "NATUREZA"),
            S("tpGrupo", 2, "GRUPO"),
            S("tpDivida", 2, "TIPO"),
            S("nrLeiAto", 7, codigoLei),
            S("nrOficioSTN", 30, "OFICIO_STN"),
            DTRACO("dtOficioSTN", 10, "OFICIO_STN_DT"),
            S("dsDivida", 250, "DESCRICAO"),
            DTRACO("dtAssinatura", 10, "DTASSI"),
            S("nrContrato", 30, "NRCONTRATO"),
            V("vlDivida", 16, "VALOR"),
            N("nrQuantidadeParcelas", 4, "QTD_PARC"),
            N("nrQuantidadeParcelasPagas", 4, fixo("0")),
        },
    .validarLinha = Divida_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
