/*
 * Searches suppliers and tenders for text typed by the user. Both searches turn that text into an
 * upper-case "contains" pattern and compare it with upper-cased columns, returning at most the
 * requested number of rows.
 */
#include "modules/cadastros/pesquisas.h"

#include "modules/cadastros/valores_cadastro.h"
#include "shell/cp1252.h"

namespace kavro::cadastros {

using namespace valores;

namespace {

db::Param padrao(const QString& t) {
    // Upper-casing happens in Unicode, before the conversion to the Windows-1252 bytes that are
    // bound.
    return utf8ToCp1252(padraoContem(t.trimmed().toUpper()).toStdString());
}

} // namespace

QString padraoContem(const QString& texto) {
    QString r;
    for (const QChar ch : texto) {
        // The escape sign must itself be escaped, or a typed backslash would alter the next
        // character. Typing 5%_a gives %5\%\_a%, and an empty text gives %%.
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += ch;
    }
    return QLatin1Char('%') + r + QLatin1Char('%');
}

std::vector<Escolha> pesquisarFornecedores(db::Connection& conexao, const QString& nome,
                                           int limite) {
    std::vector<Escolha> r;
    auto c = conexao.query("SELECT FIRST (?) CODIF, NOME, INSMF FROM DESFOR"
                           " WHERE UPPER(NOME) LIKE ? ESCAPE '\\' ORDER BY NOME, CODIF",
                           {db::param(limite), padrao(nome)});
    while (c.next()) {
        const int codigo = static_cast<int>(c.integer(0));
        r.push_back({codigo, texto(c, 1), {QString::number(codigo), texto(c, 1), texto(c, 2)}});
    }
    return r;
}

std::vector<Escolha> pesquisarLicitacoes(db::Connection& conexao, const QString& filtro,
                                         int limite) {
    std::vector<Escolha> r;
    // COALESCE is needed because joining a NULL makes the whole text NULL, which would hide the
    // tender.
    auto c = conexao.query(
        "SELECT FIRST (?) NUMLIC, PROCLIC, LICIT FROM CADLIC"
        " WHERE UPPER(COALESCE(PROCLIC, '') || ' ' || COALESCE(LICIT, '')) LIKE ? ESCAPE '\\'"
        " ORDER BY NUMLIC",
        {db::param(limite), padrao(filtro)});
    while (c.next()) {
        const int codigo = static_cast<int>(c.integer(0));
        r.push_back({codigo, texto(c, 1), {QString::number(codigo), texto(c, 1), texto(c, 2)}});
    }
    return r;
}

} // namespace kavro::cadastros
