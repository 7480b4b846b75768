/*
 * Reads the units of measure with their court codes and writes the codes back, converting text
 * between the database's CP1252 and QString. A NULL code is read as an empty string, and a blank
 * one is written as NULL.
 */
#include "modules/planejamento/unidades_medida.h"

#include "shell/cp1252.h"
#include "shell/db/connection.h"

namespace kavro::planejamento {

std::vector<UnidadeMedida> lerUnidadesMedida(db::Connection& conexao) {
    std::vector<UnidadeMedida> r;
    auto q = conexao.query("SELECT SIGLA, NOME, TCEMT_COD FROM CADUNIMEDIDA ORDER BY SIGLA");
    while (q.next())
        r.push_back({fromCp1252(q.text(0)), fromCp1252(q.text(1)),
                     q.isNull(2) ? QString() : QString::number(q.integer(2))});
    return r;
}

void gravarUnidadesMedida(db::Connection& conexao, const std::vector<UnidadeMedida>& linhas) {
    // The rows share one prepared update, keyed by SIGLA; unchanged codes are written too, and
    // nothing is kept until the commit.
    db::Transaction tx = conexao.begin();
    auto upd = tx.prepare("UPDATE CADUNIMEDIDA SET TCEMT_COD = ? WHERE SIGLA = ?");
    for (const auto& l : linhas) {
        const QString codigo = l.TCEMT_COD.trimmed();
        // The text goes to the database as typed: it converts it or refuses the change.
        upd.execute({codigo.isEmpty() ? db::Param{} : db::param(toCp1252(codigo)),
                     db::param(toCp1252(l.SIGLA))});
    }
    tx.commit();
}

} // namespace kavro::planejamento
