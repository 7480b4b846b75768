/*
 * Compares budget totals with journal balances, account by account, and logs a finding for each
 * pair that differs. Every comparison supplies its own budget query, the account prefix, the
 * period and the sign convention; the journal side is built here from those choices. Both sides
 * are read through the same single-value helper and brought to the same scale before they are
 * compared.
 */
#include "engine/conciliacao.h"

#include "engine/consulta.h"
#include "engine/formatovalor.h"
#include "engine/linhasorigem.h"

namespace kavro::engine {

namespace {

// The extra values are bound after the named ones, so their "?" marks must follow every named
// parameter in the SQL text. No row, or a NULL in the first column, gives a default Decimal.
db::Decimal primeiroValor(Execucao& e, const std::string& sql, db::Params extra = {}) {
    const SqlPosicional s = compilarSql(sql);
    db::Params valores = s.valores(e.contexto());
    for (auto& v : extra)
        valores.push_back(std::move(v));
    auto linhas = linhasDoCursor(e.leitura().query(s.texto, valores));
    if (!linhas->proxima() || linhas->nulo(0)) return db::Decimal();
    return linhas->decimal(0);
}

// The journal's balance of the account for the entity. Each side is summed with COALESCE so
// that an account without entries (or with entries on one side only) is a balance of zero
// rather than NULL, which would differ from every budget total.
db::Decimal saldoRazao(Execucao& e, const Comparacao& c) {
    // Only this form subtracts debits from credits; the other two share the opposite sign and
    // differ just in message wording. With debits of 100.00 and credits of 30.00 the balance is
    // -70.00 here and 70.00 for the others.
    const bool creditos = c.forma == FormaDiferenca::CreditosDebitos;
    std::string sql = creditos ? "SELECT COALESCE(CAST(SUM(A.CREDI) AS NUMERIC(14,2)), 0)"
                                 " - COALESCE(CAST(SUM(A.DEBIT) AS NUMERIC(14,2)), 0)"
                               : "SELECT COALESCE(CAST(SUM(A.DEBIT) AS NUMERIC(14,2)), 0)"
                                 " - COALESCE(CAST(SUM(A.CREDI) AS NUMERIC(14,2)), 0)";
    sql += " AS VALOR FROM CONDIA_TCE A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.UG"
           " WHERE B.CODAUDESP = :ENTIDADE"
           " AND EXTRACT(YEAR FROM A.DATAE) = :EXERCICIO";
    // Without either month filter the balance covers the whole working year.
    if (c.periodo == PeriodoRazao::Janeiro) sql += " AND EXTRACT(MONTH FROM A.DATAE) = 1";
    if (c.periodo == PeriodoRazao::MesRemessa)
        sql += " AND EXTRACT(MONTH FROM A.DATAE) = CAST(:MES AS INTEGER)";
    // The account is matched as a prefix, so entries of all accounts beginning with it are summed.
    // A row whose IE is NULL is left out too, since NOT IN is then not true. The "?" stays last
    // because its value is appended after the named ones.
    sql += " AND A.BALCO IS NOT NULL AND A.IE NOT IN (0, 1, 31, 32, 33, 34)"
           " AND A.BALCO STARTING WITH ?";
    return primeiroValor(e, sql, {c.conta});
}

QString diferenca(FormaDiferenca forma) {
    switch (forma) {
    case FormaDiferenca::CreditosDebitos:
        return QStringLiteral(" é diferente \r do total de (Créditos - Débitos) da conta ");
    case FormaDiferenca::DebitosCreditosConta:
        return QStringLiteral(" é diferente do total de (Débitos - Créditos) \r da conta ");
    case FormaDiferenca::DebitosCreditos:
        // Leaves the switch for the final return, which also gives any unlisted value a text.
        break;
    }
    return QStringLiteral(" é diferente \r do total de (Débitos - Créditos) da conta ");
}

} // namespace

// Returns true when at least one difference was logged, not when the accounts agree. A mismatch
// does not stop the loop, so one run reports all of them.
bool conciliarRazao(Execucao& e, const QString& legenda, std::string_view arquivo,
                    const std::vector<Comparacao>& comparacoes) {
    AchadosArquivo achados(e.log(), arquivo, nullptr);
    auto& progresso = e.progresso();
    progresso.criar(legenda, QStringLiteral("Aguarde: Verificando Inconsistências."));
    progresso.total(static_cast<long long>(comparacoes.size()));
    progresso.zerar();
    for (std::size_t i = 0; i < comparacoes.size(); ++i) {
        const Comparacao& c = comparacoes[i];
        // Both amounts as fixed point with four decimals: cents decide, never a float.
        const db::Decimal orcamento = primeiroValor(e, c.orcamento).rescaled(4);
        const db::Decimal razao = saldoRazao(e, c).rescaled(4);
        if (!(orcamento == razao))
            achados.registrar(
                1,
                c.abertura + valorMensagem(orcamento) + diferenca(c.forma) + c.rotulo +
                    QStringLiteral(" \r com o valor ") + valorMensagem(razao) +
                    QStringLiteral(" contabilizado no módulo Diário.") + c.fim,
                QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a "
                               "conta iniciada com ") +
                    QString::fromStdString(c.conta) +
                    QStringLiteral(" \r do módulo Diário "
                                   "Razão.\r 2 - ") +
                    c.dica);
        // The last comparison does not advance the bar: three comparisons give two steps, and the
        // window is then closed.
        if (i + 1 < comparacoes.size()) progresso.inc();
    }
    progresso.destruir();
    return achados.algum();
}

} // namespace kavro::engine
