/*
 * Runs two queries over the entity's registry in one read transaction, first its accounts and then
 * the branches they use, and records what is missing or malformed. The two-argument overload does
 * the work on a findings object the caller owns; the one-argument overload creates that object for
 * "ContaBancaria", calls the other and reports whether either pass found something.
 */
#include "modules/tesouraria/contabancaria_msg.h"

#include "shell/cp1252.h"

namespace kavro::tesouraria {

namespace {

const QString kArquivo = QStringLiteral("ContaBancaria");

// A null column and a blank one both come back as an empty string, so the isEmpty tests below
// cover the two cases alike.
QString texto(const db::Cursor& c, int i) {
    return c.isNull(i) ? QString() : fromCp1252(c.text(i)).trimmed();
}

} // namespace

void ContaBancaria_MSG(engine::Execucao& execucao, engine::AchadosArquivo& achados) {
    const db::Params entidade{execucao.contexto().entidade};
    db::Transaction& tx = execucao.leitura();
    long long linha = 0;
    for (auto c = tx.query("SELECT CAST(A.CONTA AS VARCHAR(20)), A.BANCO, A.AGENCIA, A.RECUR"
                           " FROM DESCON A INNER JOIN TABEMPRESA Z ON Z.EMPRESA = A.EMPRESA"
                           " WHERE Z.CODAUDESP = ? ORDER BY A.CONTA",
                           entidade);
         c.next();) {
        // Counts rows of this query, clean ones included, so a finding carries the account's
        // position in CONTA order.
        ++linha;
        const QString conta = texto(c, 0);
        QString digitos = conta;
        // Dots and hyphens are accepted separators; only what remains has to be numeric.
        digitos.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
        // An empty key counts as one fault, since the loop over its characters would find none.
        int faltas = digitos.isEmpty() ? 1 : 0;
        // Compares against ASCII '0' to '9', so other Unicode digits count as faults.
        for (const QChar ch : digitos)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) ++faltas;
        // One finding per offending character: "12.A-B" becomes "12AB" and is recorded twice, both
        // times with the original key.
        for (int i = 0; i < faltas; ++i)
            achados.registrar(
                linha,
                QStringLiteral("Código Reduzido da Conta Bancária possui valor diferente de "
                               "número."),
                QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTA CORRENTE \r (BANCO Nº: ") +
                    texto(c, 1) + QStringLiteral(" AGÊNCIA Nº: ") + texto(c, 2) +
                    QStringLiteral(" CONTA RED. Nº: ") + conta + QStringLiteral("  DESCRIÇÃO: ") +
                    texto(c, 3) + QStringLiteral(")"),
                kArquivo);
    }
    // The second pass numbers branches from 1 again.
    linha = 0;
    // EXISTS yields a branch once however many of the entity's accounts share it.
    for (auto c = tx.query(
             "SELECT G.AGENCIA, G.NOMEAGENCIA, G.CODCIDADE,"
             " COALESCE(NULLIF(TRIM(G.UF), ''), (SELECT FIRST 1 EST FROM CADCLI)) FROM AGENCIA G"
             " WHERE EXISTS (SELECT 1 FROM DESCON A INNER JOIN TABEMPRESA Z"
             " ON Z.EMPRESA = A.EMPRESA WHERE A.AGENCIA = G.AGENCIA AND Z.CODAUDESP = ?)"
             " ORDER BY G.AGENCIA",
             entidade);
         c.next();) {
        ++linha;
        const QString resolver =
            QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTA CORRENTE - CADASTRO DE AGÊNCIA \r "
                           "(AGÊNCIA Nº: ") +
            texto(c, 0) + QStringLiteral("  DESCRIÇÃO: ") + texto(c, 1) + QStringLiteral(")");
        if (texto(c, 2).isEmpty())
            achados.registrar(
                linha, QStringLiteral("Código do IBGE não informado no cadastro de Agência."),
                resolver, kArquivo);
        // The query already falls back to EST of CADCLI, so this fires only when both that and the
        // branch's UF are blank.
        if (texto(c, 3).isEmpty())
            achados.registrar(linha, QStringLiteral("UF não informado no cadastro de Agência."),
                              resolver, kArquivo);
    }
}

bool ContaBancaria_MSG(engine::Execucao& execucao) {
    engine::AchadosArquivo achados(execucao.log(), "ContaBancaria", nullptr);
    ContaBancaria_MSG(execucao, achados);
    return achados.algum();
}

} // namespace kavro::tesouraria
