// "ContaBancariaCredor": the suppliers' bank accounts not yet reported, whichever entity is
// generated. An account without the court's number gets the next one first, in the file's
// own transaction: the numbers and the sent marks are committed with the complete file.

#include "engine/layout.h"
#include "modules/tesouraria/contabancariacredor_numeracao.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Reads the supplier bank accounts whose ENVIADO_TCE is not 'S', takes the document type and
// number from the supplier's record, and maps each row to the output fields. The numbering has to
// run before the query, which both writes and sorts by SEQ_ORDCRO. The row check covers only
// municipality and state, and it only records findings.
void ContaBancariaCredor_MSG(const Registro& r, Achados& achados) {
    const QString resolver = QStringLiteral("MÓDULO CONTAS - CADASTRO DE FORNECEDOR\\CONTA "
                                            "BANCÁRIA \r (FORNECEDOR Nº ") +
                             r.mensagem("CODIF") + QStringLiteral(" CONTA BANCÁRIA Nº ") +
                             r.mensagem("CONTA") + QStringLiteral(")");
    // MUNICIPIO is characters 3 to 7 of CODCIDADE, so 3550308 gives 50308. A code of two
    // characters or fewer comes out empty and is reported here as not informed.
    if (r.aparado("MUNICIPIO").empty())
        achados.registrar(QStringLiteral("Código do IBGE não informado no cadastro de Conta "
                                         "Bancária do Fornecedor."),
                          resolver);
    if (r.aparado("UF").empty())
        achados.registrar(
            QStringLiteral("UF não informado no cadastro de Conta Bancária do Fornecedor."),
            resolver);
}

// Hyphens leave AGENCIA before the cut to four characters: '123-45' gives '1234', where cutting
// first would give '123-'. CODTIP '1' becomes document type '3', '2' stays '2', and other values
// give null. The four mark keys must stay in the SELECT list, since they identify the DESFOR_BANCO
// row.
const bool registrado = registrarLayout({
    .nome = "ContaBancariaCredor",
    .legenda = QStringLiteral("Conta Bancária Credor"),
    .preparo = [](Execucao&, db::Transaction& tx) { numerarContasCredor(tx); },
    .consulta = "SELECT B.CODIF, B.BANCO, B.AGENCIA, B.CONTA, B.SEQ_ORDCRO,"
                " SUBSTRING(REPLACE(COALESCE(B.AGENCIA, ''), '-', '') FROM 1 FOR 4)"
                "  AS AGENCIA_TCE,"
                " CASE TRIM(F.CODTIP) WHEN '1' THEN '3' WHEN '2' THEN '2' END AS TIPODOC,"
                " REPLACE(REPLACE(REPLACE(F.INSMF, '.', ''), '-', ''), '/', '') AS DOCUMENTO,"
                " SUBSTRING(B.CODCIDADE FROM 3 FOR 5) AS MUNICIPIO, B.UF"
                " FROM DESFOR_BANCO B INNER JOIN DESFOR F ON F.CODIF = B.CODIF"
                " WHERE COALESCE(B.ENVIADO_TCE, 'N') <> 'S'"
                " ORDER BY B.SEQ_ORDCRO, B.CODIF, B.BANCO, B.AGENCIA, B.CONTA",
    .campos =
        {
            codigoEntidade(),
            Bruto("nrContaBancariaCredor", "SEQ_ORDCRO"),
            N("cdBanco", 3, "BANCO"),
            Bruto("cdAgencia", "AGENCIA_TCE"),
            Bruto("nrContaCorrente", "CONTA"),
            Bruto("tpDocumentoCredor", "TIPODOC"),
            Bruto("nrDocumentoCredor", "DOCUMENTO"),
            Bruto("cdMunicipioIBGE", "MUNICIPIO"),
            S("sgUF", 2, "UF"),
        },
    .validarLinha = ContaBancariaCredor_MSG,
    .marca = {.tabela = "DESFOR_BANCO", .chaves = {"CODIF", "BANCO", "AGENCIA", "CONTA"}},
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
