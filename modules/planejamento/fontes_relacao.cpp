/*
 * Reads and saves the application codes' relation to the court's combinations, and searches those
 * combinations. Text is converted from CP1252 and trimmed on reading, and converted back on
 * writing or searching. Both combination readers share one SELECT and one row reader, so their
 * columns must change together. The code list is read whole and filtered in memory, while the
 * combination filter becomes bound SQL conditions.
 */
#include "modules/planejamento/fontes_relacao.h"

#include "shell/cp1252.h"

#include <QStringList>

namespace kavro::planejamento {
namespace {

QString txt(const db::Cursor& c, const char* coluna) {
    return fromCp1252(c.text(coluna)).trimmed();
}

// Left joins keep a combination whose code is null or missing from its name table. The text ends
// before any WHERE, so that each caller can add its own.
constexpr const char* kCombinacoes =
    "SELECT A.CODIGO, A.FONTE, F.NOME_FONTE, F.PERM_DESDOBR, A.ORIGEM, O.NOME_ORIGEM,"
    " A.APLICACAO, P.NOME_APLICACAO, A.DESDOBRAMENTO, D.NOME_DESDOBRAMENTO, A.DETALHAMENTO,"
    " T.NOME_DETALHAMENTO, A.FONTE_STN"
    " FROM PR_ASSOCIAFONTES A"
    " LEFT JOIN PR_FONTEPADRAO F ON F.FONTE = A.FONTE"
    " LEFT JOIN PR_ORIGEM O ON O.ORIGEM = A.ORIGEM"
    " LEFT JOIN PR_APLICACAO P ON P.APLICACAO = A.APLICACAO"
    " LEFT JOIN PR_DESDOBRAMENTO D ON D.DESDOBRAMENTO = A.DESDOBRAMENTO"
    " LEFT JOIN PR_DETALHAMENTO T ON T.DETALHAMENTO = A.DETALHAMENTO";

Combinacao lerCombinacao(const db::Cursor& c) {
    Combinacao r;
    r.CODIGO = static_cast<int>(c.integer("CODIGO"));
    r.FONTE = txt(c, "FONTE");
    r.NOME_FONTE = txt(c, "NOME_FONTE");
    r.PERM_DESDOBR = txt(c, "PERM_DESDOBR");
    r.ORIGEM = txt(c, "ORIGEM");
    r.NOME_ORIGEM = txt(c, "NOME_ORIGEM");
    r.APLICACAO = txt(c, "APLICACAO");
    r.NOME_APLICACAO = txt(c, "NOME_APLICACAO");
    r.DESDOBRAMENTO = txt(c, "DESDOBRAMENTO");
    r.NOME_DESDOBRAMENTO = txt(c, "NOME_DESDOBRAMENTO");
    r.DETALHAMENTO = txt(c, "DETALHAMENTO");
    r.NOME_DETALHAMENTO = txt(c, "NOME_DETALHAMENTO");
    r.FONTE_STN = txt(c, "FONTE_STN");
    return r;
}

// A LIKE pattern that finds 'texto' literally: its own "%" and "_" are escaped.
std::string literal(const QString& texto) {
    QString t = texto;
    // The backslash goes first; done later, it would double the ones just added for "%" and "_".
    // For example, 10%_A becomes 10\%\_A, which matches the ESCAPE clause of the queries.
    t.replace('\\', QLatin1String("\\\\"));
    t.replace('%', QLatin1String("\\%"));
    t.replace('_', QLatin1String("\\_"));
    return toCp1252(t);
}

} // namespace

std::vector<CodigoAplicacao> lerCodigosAplicacao(db::Connection& conexao) {
    std::vector<CodigoAplicacao> r;
    auto c = conexao.query(
        "SELECT V.VINGRUPO, V.VINCODIGO, V.VINCODIGONOME AS DESCRICAO, V.VINCODIGO_TCE2,"
        " V.VINCODIGO_TCE, V.TIPOREENVIO, V.ENVIADO_TCE FROM VINCODIGO V"
        " ORDER BY V.VINGRUPO, V.VINCODIGO");
    while (c.next())
        r.push_back({txt(c, "VINGRUPO"), txt(c, "VINCODIGO"), txt(c, "DESCRICAO"),
                     txt(c, "VINCODIGO_TCE2"), txt(c, "VINCODIGO_TCE"), txt(c, "TIPOREENVIO"),
                     txt(c, "ENVIADO_TCE")});
    return r;
}

// Every filled field must match. A code filter of "01" accepts "1001" and "01" but not "0110".
// Only the description ignores case.
bool FiltroCodigos::aceita(const CodigoAplicacao& c) const {
    if (!grupo.trimmed().isEmpty() && !c.VINGRUPO.startsWith(grupo.trimmed())) return false;
    if (!codigo.trimmed().isEmpty() && !c.VINCODIGO.endsWith(codigo.trimmed())) return false;
    if (!descricao.trimmed().isEmpty() &&
        !c.DESCRICAO.toUpper().contains(descricao.trimmed().toUpper()))
        return false;
    return true;
}

void gravarCodigosAplicacao(db::Connection& conexao, const std::vector<CodigoAplicacao>& linhas) {
    db::Transaction tx = conexao.begin();
    // One prepared statement serves all rows. The values go in the order of the placeholders: four
    // columns to set, then the two keys.
    auto upd = tx.prepare("UPDATE VINCODIGO SET VINCODIGO_TCE2 = ?, VINCODIGO_TCE = ?,"
                          " TIPOREENVIO = ?, ENVIADO_TCE = ? WHERE VINGRUPO = ? AND VINCODIGO = ?");
    // Blank text is stored as NULL, so clearing a field in the window clears the relation in the
    // table.
    auto nuloSeVazio = [](const QString& s) -> db::Param {
        if (s.trimmed().isEmpty()) return db::Param{};
        return db::param(toCp1252(s.trimmed()));
    };
    for (const auto& l : linhas)
        upd.execute({nuloSeVazio(l.VINCODIGO_TCE2), nuloSeVazio(l.VINCODIGO_TCE),
                     nuloSeVazio(l.TIPOREENVIO), nuloSeVazio(l.ENVIADO_TCE),
                     db::param(toCp1252(l.VINGRUPO)), db::param(toCp1252(l.VINCODIGO))});
    tx.commit();
}

std::vector<Combinacao> lerCombinacoes(db::Connection& conexao, const FiltroCombinacoes& f) {
    std::string onde;
    db::Params valores;
    // Adds the condition and its value in one step, because placeholders are matched by position:
    // the n-th "?" takes the n-th value. The first condition opens the WHERE and later ones add
    // AND.
    auto condicao = [&](const char* sql, db::Param valor) {
        onde += onde.empty() ? " WHERE " : " AND ";
        onde += sql;
        valores.push_back(std::move(valor));
    };
    if (!f.codigo.trimmed().isEmpty()) {
        bool ok = false;
        const qlonglong n = f.codigo.trimmed().toLongLong(&ok);
        // A number that cannot be a combination's matches none.
        condicao("A.CODIGO = ?", db::param(static_cast<std::int64_t>(ok ? n : -1)));
    }
    // Matches by prefix, so "1" finds 1, 10 and 150; the "%" is added after escaping and stays a
    // wildcard. The four codes below must match exactly.
    if (!f.fonte.trimmed().isEmpty())
        condicao("A.FONTE LIKE ? ESCAPE '\\'", db::param(literal(f.fonte.trimmed()) + "%"));
    const std::pair<const QString*, const char*> iguais[] = {
        {&f.origem, "A.ORIGEM = ?"},
        {&f.aplicacao, "A.APLICACAO = ?"},
        {&f.desdobramento, "A.DESDOBRAMENTO = ?"},
        {&f.detalhamento, "A.DETALHAMENTO = ?"},
    };
    for (const auto& [campo, sql] : iguais)
        if (!campo->trimmed().isEmpty()) condicao(sql, db::param(toCp1252(campo->trimmed())));
    // Each part adds its own AND condition, so "saude;basica" needs both words, in either order.
    // Parts are not trimmed: a space beside the ";" is searched for too.
    for (const QString& palavra : f.descricao.split(';'))
        if (!palavra.isEmpty())
            condicao("UPPER(F.NOME_FONTE) LIKE UPPER(CAST(? AS VARCHAR(260))) ESCAPE '\\'",
                     db::param("%" + literal(palavra) + "%"));
    std::vector<Combinacao> r;
    auto c = conexao.query(std::string(kCombinacoes) + onde +
                               " ORDER BY A.FONTE, A.ORIGEM, A.APLICACAO, A.DESDOBRAMENTO,"
                               " A.DETALHAMENTO",
                           valores);
    while (c.next())
        r.push_back(lerCombinacao(c));
    return r;
}

std::optional<Combinacao> combinacao(db::Connection& conexao, const QString& relacao) {
    bool ok = false;
    const qlonglong n = relacao.trimmed().toLongLong(&ok);
    // Blank text also fails the conversion, so neither it nor a non-numeric relation reaches the
    // database.
    if (!ok) return std::nullopt;
    auto c = conexao.query(std::string(kCombinacoes) + " WHERE A.CODIGO = ?",
                           {db::param(static_cast<std::int64_t>(n))});
    if (!c.next()) return std::nullopt;
    return lerCombinacao(c);
}

QString textoDetalhes(const Combinacao& c) {
    return QStringLiteral("Fonte: ") + c.FONTE + " - " + c.NOME_FONTE + "\n" +
           QStringLiteral("Origem: ") + c.ORIGEM + " - " + c.NOME_ORIGEM + "\n" +
           QStringLiteral("Aplicação: ") + c.APLICACAO + " - " + c.NOME_APLICACAO + "\n" +
           QStringLiteral("Desdobramento: ") + c.DESDOBRAMENTO + " - " + c.NOME_DESDOBRAMENTO +
           "\n" + QStringLiteral("Detalhamento: ") + c.DETALHAMENTO + " - " + c.NOME_DETALHAMENTO +
           "\n" + QStringLiteral("Permite Desdobrar: ") + c.PERM_DESDOBR;
}

// Typing "5" gives "005" for a source and "05" for another code, while "150" and "abc" come back
// unchanged. The number is formatted anew, so surrounding spaces disappear when padding applies.
QString completarCodigo(const QString& texto, bool fonte) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || texto.trimmed().isEmpty()) return texto;
    if (fonte && n < 100) return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    if (!fonte && n < 10) return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return texto;
}

} // namespace kavro::planejamento
