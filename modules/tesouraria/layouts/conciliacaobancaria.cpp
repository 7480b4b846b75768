// "ConciliacaoBancaria": the month's bank reconciliation items as the chronological updater
// gathered them from the suite's reconciliation.

#include "engine/layout.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The findings go under the reconciliation's own name in the log.
void ConciliacaoBancaria_MSG(const Registro& r, Achados& achados) {
    // Only rows lacking the document type or number are reported; a row with both returns before
    // any message is built.
    const bool semTipo = r.aparado("TIPODOCFINAN").empty();
    const bool semNumero = r.aparado("CHEQN").empty();
    if (!semTipo && !semNumero) return;
    // The date may be absent, in which case the message ends with an empty DATA instead of
    // dropping the finding.
    const std::optional<db::Date> data = r.data("DATAOPERACAO");
    // Two decimals with a comma, so 12.5 reads "12,50".
    const QString valor = QString::fromStdString(r.decimal("VALOR").toFixed(2, ','));
    // Built once because both findings below share it; it carries the document, name, account,
    // value and date that let the user locate the item in the reconciliation screen.
    const QString detalhe =
        QStringLiteral("\r (DOCUMENTO Nº: ") + r.mensagem("CHEQN") + QStringLiteral("\r NOME: ") +
        r.mensagem("DESCRICAO") + QStringLiteral("\r CONTA: ") + r.mensagem("CONTA") +
        QStringLiteral("\r VALOR: ") + valor + QStringLiteral("\r DATA: ") +
        (data ? QString::fromStdString(data->toText()) : QString()) + QStringLiteral(")");
    const QString descricao = QStringLiteral("Tipo de Documento Financeiro não informado.");
    const QString arquivo = QStringLiteral("Conciliacao");
    // The two tests are independent, not alternatives: a row without type and number is recorded
    // twice.
    if (semTipo)
        achados.registrarComo(arquivo, descricao,
                              QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONCILIAÇÃO ") + detalhe);
    if (semNumero)
        achados.registrarComo(arquivo, descricao,
                              QStringLiteral(" MÓDULO CONTAS - CADASTRO DE CONCILIAÇÃO ") +
                                  detalhe);
}

// A value the item may lack: blank, or zero for a number.
FonteCampo seInformado(const char* coluna, bool zeroEhAusente = false) {
    // The lambda keeps the pointer, not a copy of the text, so the column name must outlive the
    // registered layout; the string literals passed below do.
    return [coluna, zeroEhAusente](const Registro& r) -> std::optional<std::string> {
        // With zeroEhAusente set, "0" gives no value and "12" passes through. The comparison is
        // textual, so "0.00" would count as informed. Without the flag, "0" is kept, as for the
        // document type and number.
        std::string v = r.aparado(coluna);
        if (v.empty() || (zeroEhAusente && v == "0")) return std::nullopt;
        return v;
    };
}

// Registration happens while this static constant is initialised. Every name the fields and the
// row check read must be in the SELECT: CONTA feeds only the message, while IDCONTA, the same key
// without hyphens and dots, goes to the file. SEQ_CONTABANC is the one field where zero means no
// linked movement.
const bool registrado = registrarLayout({
    .nome = "ConciliacaoBancaria",
    .legenda = QStringLiteral("Conciliação Bancária"),
    .consulta = "SELECT K.SEQ, K.CONTA, REPLACE(REPLACE(K.CONTA, '-', ''), '.', '') AS IDCONTA,"
                " K.MES, K.TIPO, K.DATAOPERACAO, K.TIPODOCFINAN, K.CHEQN, K.SEQ_CONTABANC,"
                " K.VALOR, K.DESCRICAO FROM KAVRO_CONCILIACAO K WHERE K.IDPESSOA = :ENTIDADE"
                " AND K.MES = :MES AND K.EXERC = :EXERCICIO ORDER BY K.SEQ",
    .campos =
        {
            codigoEntidade(),
            numerado(S("nrConciliacao", 9, "SEQ"), atualizacao("Conciliação")),
            Bruto("nrAnoConciliacao", exercicio),
            S("nrContaBancaria", 10, "IDCONTA"),
            N("nrMes", 2, "MES"),
            Bruto("tpConciliacao", "TIPO"),
            DTRACO("dtOperacao", 10, "DATAOPERACAO"),
            S("tpDocumentoFinanceiro", 2, seInformado("TIPODOCFINAN")),
            S("nrDocumento", 15, seInformado("CHEQN")),
            S("nrMovimento", 15, seInformado("SEQ_CONTABANC", true)),
            Bruto("nrAnoMovimento", exercicio),
            V("vlConciliacao", 16, "VALOR"),
            S("dsConciliacao", 100, "DESCRICAO"),
        },
    .validarLinha = ConciliacaoBancaria_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
