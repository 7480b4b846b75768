/*
 * Reads the legal opinions of the tenders noticed in a two-month period and writes a batch of
 * corrected ones back. The period number is turned into two calendar months inside the query, and
 * database nulls become empty optionals so the caller can tell them from real values. On the way
 * back, blank text becomes NULL again. Only three columns are ever updated, each row found by its
 * key.
 */
#include "modules/licitacoes/pareceres.h"

#include "shell/cp1252.h"
#include "shell/textolido.h"

namespace kavro::licitacoes {
namespace {

// Spaces alone count as blank: "  " is stored as NULL, " O " as "O" in code page 1252.
db::Param textoOuNulo(const QString& t) {
    const QString v = t.trimmed();
    return v.isEmpty() ? db::Param(db::Null{}) : db::Param(toCp1252(v));
}

} // namespace

QStringList bimestres() {
    return {QStringLiteral("1 - Janeiro - Fevereiro"), QStringLiteral("2 - Março - Abril"),
            QStringLiteral("3 - Maio - Junho"),        QStringLiteral("4 - Julho - Agosto"),
            QStringLiteral("5 - Setembro - Outubro"),  QStringLiteral("6 - Novembro - Dezembro")};
}

std::vector<ParecerLicitacao> lerPareceres(db::Connection& conexao, int ano, int bimestre,
                                           const QString& processo) {
    std::string sql = "SELECT P.PK_PARECERLIC, P.CODPARECER, P.PARECERRESPDOC, P.PARECERRESPTPDOC,"
                      " P.PARECERRESP, L.LICIT, L.ANO, L.PROCLIC, L.DATAE, L.DTREAL"
                      " FROM PARECERLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC"
                      " WHERE P.PK_PARECERLIC IS NOT NULL AND EXTRACT(YEAR FROM L.DATAE) = ?"
                      " AND EXTRACT(MONTH FROM L.DATAE) IN (?, ?)";
    // Period 3 gives months 5 and 6, period 6 gives 11 and 12.
    db::Params params{db::param(ano), db::param(2 * bimestre - 1), db::param(2 * bimestre)};
    if (!processo.trimmed().isEmpty()) {
        // The condition and its parameter are both appended last, so the parameters stay in the
        // order of the question marks.
        sql += " AND L.PROCLIC = ?";
        params.push_back(toCp1252(processo.trimmed()));
    }
    sql += " ORDER BY P.PARECERRESP, P.PARECERRESPDOC, P.PK_PARECERLIC";
    auto c = conexao.query(sql, params);
    std::vector<ParecerLicitacao> r;
    while (c.next()) {
        ParecerLicitacao p;
        p.PK_PARECERLIC = int(c.integer(0));
        // A null sequence stays absent instead of becoming 0, and is written back as NULL.
        if (!c.isNull(1)) p.CODPARECER = int(c.integer(1));
        p.PARECERRESPDOC = textoLido(c, 2);
        p.PARECERRESPTPDOC = textoLido(c, 3);
        p.PARECERRESP = textoLido(c, 4);
        p.LICIT = textoLido(c, 5);
        p.ANO = int(c.integer(6));
        p.PROCLIC = textoLido(c, 7);
        if (!c.isNull(8)) p.DATAE = c.date(8);
        if (!c.isNull(9)) p.DTREAL = c.date(9);
        r.push_back(std::move(p));
    }
    return r;
}

// Only the length is tested: "123.456.789-09" leaves 11 characters and passes, while an empty
// document is suspect unless its type is "O".
bool documentoSuspeito(const ParecerLicitacao& p) {
    if (p.PARECERRESPTPDOC == QStringLiteral("O")) return false;
    QString digitos = p.PARECERRESPDOC;
    digitos.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return digitos.size() != 11 && digitos.size() != 14;
}

void salvarPareceres(db::Connection& conexao, const std::vector<ParecerLicitacao>& alterados) {
    db::Transaction tx = conexao.begin();
    for (const auto& p : alterados)
        tx.execute("UPDATE PARECERLIC SET CODPARECER = ?, PARECERRESPDOC = ?,"
                   " PARECERRESPTPDOC = ? WHERE PK_PARECERLIC = ?",
                   {p.CODPARECER ? db::param(*p.CODPARECER) : db::Param(db::Null{}),
                    textoOuNulo(p.PARECERRESPDOC), textoOuNulo(p.PARECERRESPTPDOC),
                    db::param(p.PK_PARECERLIC)});
    tx.commit();
}

} // namespace kavro::licitacoes
