/*
 * Builds the query for the treasurer's rows and interprets them: the check reports blank mandate
 * dates and CPF, and the field turns the mandate's start into a date. Both read the aliases
 * INICIO, FIM and CPF set in the query, so an alias must be renamed in all places together.
 */
#include "modules/tesouraria/responsavel_conta.h"

#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {

using namespace engine;

// 'condicao' is joined straight after the last condition, so it must be empty or begin with "
// AND", and must not be null.
std::string sqlResponsaveisConta(const char* condicao) {
    return "SELECT DISTINCT A.CONTA, " + sqlIdentificadorConta("A.CONTA") +
           " AS IDCONTA,"
           " REPLACE(REPLACE(REPLACE(Z.CPF_TESOU, '.', ''), '-', ''), '/', '') AS CPF,"
           " TRIM(Z.INIMANDATO_TESOU) AS INICIO, TRIM(Z.FIMMANDATO_TESOU) AS FIM"
           " FROM DESCON A INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA WHERE" +
           std::string(kDaEntidade) + " AND" + kContaBancaria + " AND" + kNaoEncerrada + condicao +
           " ORDER BY A.CONTA";
}

void ResponsavelContaBancaria_MSG(const Registro& r, Achados& achados, bool baixa) {
    const QString resolver =
        QStringLiteral("MÓDULO KAVRO - CADASTRO DE ENTIDADES \r (ENTIDADE Nº ") +
        QString::fromStdString(r.contexto().empresaTexto()) + QStringLiteral(")");
    if (baixa && r.aparado("FIM").empty())
        achados.registrar(QStringLiteral("Data final do mandato do Tesoureiro não informada."),
                          resolver);
    if (r.aparado("INICIO").empty())
        achados.registrar(QStringLiteral("Data de início de mandato do Tesoureiro não informada."),
                          resolver);
    if (r.aparado("CPF").empty())
        achados.registrar(QStringLiteral("CPF do Tesoureiro não informado."), resolver);
}

// INICIO is used as a year: "2021" becomes "2021-01-01", and a blank one gives no value.
Campo inicioMandato() {
    return Bruto("dtInicioResponsabilidade", [](const Registro& r) -> std::optional<std::string> {
        const std::string ano = r.aparado("INICIO");
        if (ano.empty()) return std::nullopt;
        return ano + "-01-01";
    });
}

} // namespace kavro::tesouraria
