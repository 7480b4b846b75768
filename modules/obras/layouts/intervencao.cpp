// "Intervencao": the works whose base date falls in the month, with their technical data.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Each missing value adds its own finding, so one work can produce several, and none of them ends
// the checks early. The three location texts tell the user which part of the works register to
// open.
void Intervencao_MSG(const Registro& r, Achados& achados) {
    const QString cadastro = localObra(r, kCadastroObras);
    const QString especificacoes =
        localObra(r, QStringLiteral("MÓDULO CONTAS - CADASTRO DE OBRAS, ABA ESPECIFICAÇÕES "));
    const QString dados = localObra(r, kCadastroObras + QStringLiteral(" "));
    const auto falta = [&](const char* coluna, const char* mensagem, const QString& onde) {
        if (r.aparado(coluna).empty()) achados.registrar(QString::fromUtf8(mensagem), onde);
    };
    // DESCRICAO is tested twice because it fills two fields, nmIntervencao and dsObjeto; an empty
    // one is reported once for each.
    falta("DESCRICAO", "Descrição da obra não informado.", cadastro);
    falta("DESCRICAO", "Objeto da obra não informado.", cadastro);
    // The raw column is tested, not the DIMENSAO alias: COALESCE turns a null into 0 there, and
    // the gap would go unnoticed. The same holds for PRAZO and VALOR.
    falta("QUANT", "Quantidade da obra não informado.", especificacoes);
    falta("UNIDADE", "Unidade de Medida da obra não informado.", especificacoes);
    falta("PRAZO", "Prazo da obra não informado.", dados);
    falta("VALOR", "Valor da obra não informado.", dados);
    falta("REG_EXEC", "Regime de Execução da obra não informado.", dados);
    falta("TIPO", "Tipo da obra não informado.", dados);
    falta("DATA", "Data base da obra não informado.", cadastro);
}

// The first two characters of the unit; 0 when it has none.
std::string unidade(const Registro& r) {
    const std::string u = r.aparado("UNIDADE");
    return u.empty() ? std::string("0") : u.substr(0, 2);
}

// Quantity, value and term are selected twice: raw for Intervencao_MSG, and with nulls as 0 for
// the numeric fields. Removing either form breaks the check or the field that reads it. TIPO
// likewise serves two fields, the kind of work and its class.
const bool registrado = registrarLayout({
    .nome = "Intervencao",
    .legenda = QStringLiteral("Intervenção"),
    .consulta = std::string("SELECT ") + kColunasObra +
                ", O.CATEGORIA, O.DESCRICAO, O.TIPO, O.QUANT, O.UNIDADE, O.VALOR, O.DATA,"
                " O.PRAZO, O.DATAINI, O.REG_EXEC, COALESCE(O.QUANT, 0) AS DIMENSAO,"
                " COALESCE(O.VALOR, 0) AS VALOR_OBRA, COALESCE(O.PRAZO, 0) AS PRAZO_OBRA" +
                kObrasDaEntidade + " WHERE" + kObrasDoMes + " ORDER BY O.SEQ_ORDCRO, O.SEQUENCIAL",
    .campos = {identificacaoObra(), Bruto("tpIntervencaoOrigem", fixo("1")),
               S("tpIntervencao", 1,
                 [](const Registro& r) { return tipoIntervencao(r.aparado("CATEGORIA")); }),
               S("nmIntervencao", 100, "DESCRICAO"),
               S("tpObra", 1, [](const Registro& r) { return tipoObra(r.texto("TIPO")); }),
               S("cdClasse", 2, [](const Registro& r) { return classeObra(r.texto("TIPO")); }),
               S("dsObjeto", 250, "DESCRICAO"), V("vlDimensao", 8, "DIMENSAO"),
               S("cdUnidadeMedida", 3, unidade), V("vlIntervencao", 16, "VALOR_OBRA"),
               DTRACO("dtBase", 10, "DATA"), N("nrPrazo", 4, "PRAZO_OBRA"),
               DTRACO("dtInicio", 10, "DATAINI"),
               S("tpRegimeExecucao", 1,
                 [](const Registro& r) {
                     // Only codes beginning with "01" give 1. Everything else gives 2, even an
                     // empty regime, which Intervencao_MSG reports separately.
                     return std::string(r.aparado("REG_EXEC").starts_with("01") ? "1" : "2");
                 })},
    .validarLinha = Intervencao_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
