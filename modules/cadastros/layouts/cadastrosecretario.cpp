// "CadastroSecretario": the municipal secretaries (the expense authorisers of each unit), all
// of them in January and those who took office in the month otherwise.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A null DTINI can reach this check only in January, when the query takes every authoriser: in the
// other months BETWEEN on a null date already drops the row. The finding names the person by CPF,
// as the start date that would help to place the record is the very thing absent.
void CadastroSecretario_MSG(const Registro& r, Achados& achados) {
    if (r.nulo("DTINI"))
        achados.registrar(
            QStringLiteral("A de Início de Vínculo não pode ser vazia."),
            QStringLiteral(" MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA (CPF Nº ") +
                r.mensagem("CPF") + ")");
}

// In month 01 the first half of the WHERE is true for every row, whatever its dates. The CPF loses
// its punctuation in the SQL, so the field and the message of the check both show 11122233344 for
// 111.222.333-44.
const bool registrado = registrarLayout({
    .nome = "CadastroSecretario",
    .legenda = QStringLiteral("Cadastro dos Secretários."),
    .consulta = "SELECT A.SEQ, A.ORGAO, A.DTINI, A.PORT, EXTRACT(MONTH FROM A.DTINI) AS MES_INI,"
                " REPLACE(REPLACE(REPLACE(A.CPF, '.', ''), '-', ''), '/', '') AS CPF"
                " FROM TABAUTORIZADOR A"
                " WHERE :MES = '01' OR A.DTINI BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY A.SEQ, A.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("cdSecretario", 7, "SEQ"), atualizacao("Autorizador Despesa", "MES_INI")),
            N("cdOrgao", 2, "ORGAO"),
            Bruto("nrAnoAplicacao", exercicio),
            S("nrCPF", 15, "CPF"),
            DTRACO("dtInicioVinculo", 10, "DTINI"),
            N("nrLeiAto", 7, atoDoSecretario),
        },
    .validarLinha = CadastroSecretario_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
