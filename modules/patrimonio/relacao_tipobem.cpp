/*
 * Reads asset types through optional filters and writes their court codes back; the SQL text and
 * its parameters grow side by side, so a clause with a "?" must push its value in the same step.
 */
#include "modules/patrimonio/relacao_tipobem.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"

namespace kavro::patrimonio {

std::vector<TipoBem> lerTiposBem(db::Connection& conexao, const FiltroTipoBem& filtro) {
    std::string sql = "SELECT T.CODIGO_TCE_TIP, T.CODIGO_TIP, T.DESCRICAO_TIP FROM PT_CADTIP T"
                      " WHERE 1 = 1";
    db::Params p;
    // Both sides in upper case, accented letters included (the Portuguese collation): a
    // description typed in lower case still finds its types.
    if (!filtro.descricao.trimmed().isEmpty()) {
        sql += " AND UPPER(T.DESCRICAO_TIP COLLATE WIN_PTBR) CONTAINING"
               " UPPER(CAST(? AS VARCHAR(100) CHARACTER SET WIN1252) COLLATE WIN_PTBR)";
        p.emplace_back(toCp1252(filtro.descricao.trimmed()));
    }
    if (filtro.de != 0) {
        // A type not yet related has NULL here, and NULL meets neither bound, so setting de or ate
        // hides the unrelated types.
        sql += " AND T.CODIGO_TCE_TIP >= ?";
        p.emplace_back(std::int64_t{filtro.de});
    }
    if (filtro.ate != 0) {
        sql += " AND T.CODIGO_TCE_TIP <= ?";
        p.emplace_back(std::int64_t{filtro.ate});
    }
    if (filtro.codigo != 0) {
        sql += " AND T.CODIGO_TIP = ?";
        p.emplace_back(std::int64_t{filtro.codigo});
    }
    // Column 2 is CODIGO_TIP, so reordering the SELECT list would change the sort as well as the
    // indexes read below.
    sql += " ORDER BY 2";
    std::vector<TipoBem> r;
    for (auto c = conexao.query(sql, p); c.next();) {
        TipoBem t;
        // NULL leaves codigoTce empty, and salvarTiposBem writes an empty one back as NULL rather
        // than 0.
        if (!c.isNull(0)) t.codigoTce = static_cast<int>(c.integer(0));
        t.codigo = static_cast<int>(c.integer(1));
        t.descricao = fromCp1252(c.text(2)).trimmed();
        r.push_back(t);
    }
    return r;
}

QString salvarTiposBem(db::Connection& conexao, const std::vector<TipoBem>& alterados) {
    try {
        db::Transaction tx = conexao.begin();
        auto update = tx.prepare("UPDATE PT_CADTIP SET CODIGO_TCE_TIP = ? WHERE CODIGO_TIP = ?");
        for (const TipoBem& t : alterados)
            update.execute({t.codigoTce ? db::Param(std::int64_t{*t.codigoTce}) : db::Null{},
                            std::int64_t{t.codigo}});
        // Reached only after the last update has succeeded; a std::exception before it skips the
        // commit and becomes the text returned.
        tx.commit();
    } catch (const std::exception& e) {
        return textoDoErro(e);
    }
    return {};
}

} // namespace kavro::patrimonio
