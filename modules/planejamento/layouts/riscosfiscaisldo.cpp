// "RiscosFiscaisLDO": the fiscal risks annex of the budget guidelines law and the measures
// against them.

#include "engine/formatovalor.h"
#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Each failed test records its own finding and the checks go on, so one risk can yield up to
// three: a bad type, a negative risk value and a negative VANO2.
void RiscosFiscaisLDO_MSG(const Registro& r, Achados& achados) {
    const std::string tipo = r.aparado("TIPO");
    // Accepts the single digits 1 to 9 and "99". An empty type, "0", "01" and "10" all fail: the
    // size test keeps longer codes out and also guards the read of the first character.
    const bool tipoValido = tipo == "99" || (tipo.size() == 1 && tipo[0] >= '1' && tipo[0] <= '9');
    if (!tipoValido)
        achados.registrar(
            QStringLiteral("ERRO 141: O Tipo de Risco Fiscal não foi informado ou não "
                           "existe na tabela padrão do TCE RiscoFiscal. "),
            QStringLiteral("MÓDULO PPA - CADASTRO DE ANEXOS (PREVIDÊNCIA ") + r.mensagem("DESC2") +
                ")");
    // Shared by both value columns, with only the column and the finding's title changing. Zero
    // passes, since only a value below zero is reported.
    auto negativo = [&](const char* coluna, const QString& descricao) {
        const db::Decimal valor = r.decimal(coluna);
        if (!valor.isNegative()) return;
        achados.registrar(descricao,
                          QStringLiteral("MÓDULO PPA - CADASTRO DE ANEXOS DA LDO (PREVIDÊNCIA ") +
                              r.mensagem("DESC2") + QStringLiteral(" COM VALOR ") +
                              valorMensagem(valor) + ")");
    };
    negativo("VANO1", QStringLiteral(
                          "ERRO 143: O valor estimado do Risco Fiscal apresenta valor negativo "));
    negativo("VANO2",
             QStringLiteral("ERRO 144: O valor estimado da Previdência apresenta valor negativo "));
}

// The ORDER BY also decides the numbering: nrRiscoFiscal is the row's position in this result, so
// sorting by other columns would renumber the risks. The row check reads TIPO, DESC2, VANO1 and
// VANO2 from the same rows, so these columns must stay in the SELECT.
const bool registrado = registrarLayout({
    .nome = "RiscosFiscaisLDO",
    .legenda = QStringLiteral("Riscos Fiscais da LDO."),
    .consulta = "SELECT " + std::string(planejamento::kAtoLdo) +
                " AS ATO, R.TIPO, R.ANO, R.VANO1, R.DESC2, R.VANO2 FROM LDO_RISCOS R"
                " WHERE R.ANO = :EXERCICIO ORDER BY R.TIPO, R.DESC2",
    .campos =
        {
            codigoEntidade(),
            S("nrLeiAto", 7, "ATO"),
            N("tpRiscoFiscal", 2, "TIPO"),
            // The risk's number in the file: its position.
            Bruto("nrRiscoFiscal", [](const Registro& r) { return std::to_string(r.posicao()); }),
            N("nrAnoReferencia", 4, "ANO"),
            V("vlRiscoFiscal", 16, "VANO1"),
            S("dsProvidencia", 250, "DESC2"),
            V("vlProvidencia", 16, "VANO2"),
        },
    .validarLinha = RiscosFiscaisLDO_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
