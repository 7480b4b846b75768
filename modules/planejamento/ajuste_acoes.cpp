/*
 * Loads the plan's actions and the miscellaneous laws into memory, tests the loaded actions
 * against the typed filter, and writes one action's three editable columns back. Database text is
 * converted from code page 1252 and trimmed on the way in, and converted back on the way out. The
 * filter issues no query, so it sees the rows as they were when last loaded.
 */
#include "modules/planejamento/ajuste_acoes.h"

#include "shell/cp1252.h"
#include "shell/db/connection.h"

#include <stdexcept>

namespace kavro::planejamento {

namespace {

QString texto(const db::Cursor& c, int i) {
    return fromCp1252(c.text(i)).trimmed();
}

// Text made only of blanks becomes a null parameter, so clearing a field clears its column.
db::Param textoOuNulo(const QString& v) {
    const QString t = v.trimmed();
    return t.isEmpty() ? db::Param{} : db::param(toCp1252(t));
}

} // namespace

std::vector<AcaoAjuste> lerAcoesAjuste(db::Connection& conexao) {
    std::vector<AcaoAjuste> r;
    // An action whose programme is missing is left out by the inner join, while one without a
    // TABACAO row stays in the list. Several TABACAO rows for the same PROJATIV would repeat the
    // action.
    auto c = conexao.query(
        "SELECT A.CODACAO, B.CODLEI, B.PROGRAMA, A.FUNCAO, A.SUBFUNCAO, A.CODLEI_DIVERSAS,"
        " A.ENVIOTCE, A.TIPOMOVTCE, A.NATUREZA, T.NOME FROM PPA_ACOES A"
        " INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG"
        " LEFT JOIN TABACAO T ON T.PROJATIV = A.PROJATIV ORDER BY B.PROGRAMA, A.CODACAO");
    while (c.next()) {
        AcaoAjuste a;
        a.CODACAO = c.integer(0);
        a.CODLEI = texto(c, 1);
        a.PROGRAMA = texto(c, 2);
        a.FUNCAO = texto(c, 3);
        a.SUBFUNCAO = texto(c, 4);
        a.CODLEI_DIVERSAS = texto(c, 5);
        a.ENVIOTCE = texto(c, 6);
        a.TIPOMOVTCE = texto(c, 7);
        a.NATUREZA = texto(c, 8);
        a.NOME = texto(c, 9);
        r.push_back(std::move(a));
    }
    return r;
}

std::vector<LeiDiversa> lerLeisDiversasPlano(db::Connection& conexao) {
    std::vector<LeiDiversa> r;
    auto c = conexao.query("SELECT CODLEI, LEI, DTLEI, MODULO, DESCR_ANEXO FROM CAD_LEISDIVERSAS"
                           " WHERE MODULO IN ('4', '5') ORDER BY CODLEI");
    while (c.next())
        r.push_back({c.integer(0), texto(c, 1), texto(c, 2), texto(c, 3), texto(c, 4)});
    return r;
}

void gravarAjusteAcao(db::Connection& conexao, const AcaoAjuste& acao) {
    db::Transaction tx = conexao.begin();
    // The database converts the typed text or refuses it.
    const auto linhas = tx.execute(
        "UPDATE PPA_ACOES SET ENVIOTCE = ?, TIPOMOVTCE = ?, CODLEI_DIVERSAS = ? WHERE CODACAO = ?",
        {textoOuNulo(acao.ENVIOTCE), textoOuNulo(acao.TIPOMOVTCE),
         textoOuNulo(acao.CODLEI_DIVERSAS), acao.CODACAO});
    // The row is found by CODACAO alone, so a count of zero means the action is gone from the
    // table; the throw leaves before the commit.
    if (linhas == 0)
        throw std::runtime_error("A ação " + std::to_string(acao.CODACAO) +
                                 " não existe mais no PPA.");
    tx.commit();
}

bool FiltroAcoes::vazio() const {
    return programa.trimmed().isEmpty() && nome.trimmed().isEmpty() && funcao.trimmed().isEmpty() &&
           subfuncao.trimmed().isEmpty();
}

// The codes match by prefix: "1" accepts "10" and "12" but not "01". The name is trimmed only to
// tell whether it is blank, and is searched with its blanks as typed.
bool FiltroAcoes::aceita(const AcaoAjuste& a) const {
    auto comeca = [](const QString& valor, const QString& filtro) {
        return filtro.isEmpty() || valor.startsWith(filtro);
    };
    const QString n = nome;
    return comeca(a.PROGRAMA, programa.trimmed()) && comeca(a.FUNCAO, funcao.trimmed()) &&
           comeca(a.SUBFUNCAO, subfuncao.trimmed()) &&
           (n.trimmed().isEmpty() || a.NOME.toUpper().contains(n.toUpper()));
}

} // namespace kavro::planejamento
