/*
 * Lists tender items with their budget allocation and lets one be corrected. The items come from
 * lerItensFicha, and the item's EMPRESA selects what lerFichasDespesa offers and what
 * fichaDaEntidade accepts. The accepted number then goes to gravarFichaItem, which does no check
 * of its own.
 */
#include "modules/licitacoes/itens_ficha.h"

#include "modules/licitacoes/licitacoes_comum.h"
#include "shell/cp1252.h"
#include "shell/textolido.h"

#include <QStringList>

namespace kavro::licitacoes {

// The left join on CADEST keeps an item whose product is not registered. The kItensComFicha
// condition is pasted in as text, so the aliases I, L and E must stay in step with it.
std::vector<ItemFicha> lerItensFicha(db::Connection& conexao) {
    auto c = conexao.query(
        std::string("SELECT DISTINCT I.NUMLIC, I.ITEM, L.PROCLIC, L.NUMPRO, L.ANO, L.LICIT,"
                    " L.EMPRESA, I.CADPRO, E.DISC1, I.FICHA"
                    " FROM CADPROLIC I INNER JOIN CADLIC L ON L.NUMLIC = I.NUMLIC"
                    " LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO WHERE ") +
        kItensComFicha + " ORDER BY L.ANO, L.PROCLIC, I.NUMLIC, I.ITEM");
    std::vector<ItemFicha> r;
    while (c.next()) {
        ItemFicha i;
        i.NUMLIC = int(c.integer(0));
        i.ITEM = int(c.integer(1));
        i.PROCLIC = textoLido(c, 2);
        i.NUMPRO = int(c.integer(3));
        i.ANO = int(c.integer(4));
        i.LICIT = textoLido(c, 5);
        i.EMPRESA = int(c.integer(6));
        i.CADPRO = textoLido(c, 7);
        i.DISC1 = textoLido(c, 8);
        // An item without an allocation keeps an empty optional, distinct from allocation 0.
        if (!c.isNull(9)) i.FICHA = int(c.integer(9));
        r.push_back(std::move(i));
    }
    return r;
}

// DISTINCT covers the whole selected row, so a FICHA recorded with two different classifications
// appears twice.
std::vector<FichaDespesa> lerFichasDespesa(db::Connection& conexao, int empresa) {
    auto c = conexao.query(
        "SELECT DISTINCT FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV,"
        " CATEGORIA, GRUPO, MODALIDADE, ELEMENTO FROM DESDIS"
        " WHERE EMPRESA = ? AND FICHA IS NOT NULL ORDER BY FICHA",
        {db::param(empresa)});
    std::vector<FichaDespesa> r;
    while (c.next()) {
        FichaDespesa f;
        f.FICHA = int(c.integer(0));
        f.ORGAO = textoLido(c, 1);
        f.UNIDADE = textoLido(c, 2);
        // The parts are joined as stored: "04", "122", "0002" and "2005" become
        // "04.122.0002.2005".
        f.FUNCIONAL =
            QStringList{textoLido(c, 3), textoLido(c, 4), textoLido(c, 5), textoLido(c, 6)}.join(
                '.');
        f.NATUREZA =
            QStringList{textoLido(c, 7), textoLido(c, 8), textoLido(c, 9), textoLido(c, 10)}.join(
                '.');
        r.push_back(std::move(f));
    }
    return r;
}

// Blank or non-numeric text is refused before the database is asked.
std::optional<int> fichaDaEntidade(db::Connection& conexao, int empresa, const QString& digitada) {
    bool ok = false;
    const int ficha = digitada.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    auto c = conexao.query("SELECT FIRST 1 FICHA FROM DESDIS WHERE FICHA = ? AND EMPRESA = ?",
                           {db::param(ficha), db::param(empresa)});
    if (!c.next()) return std::nullopt;
    return ficha;
}

// NUMLIC and ITEM are both needed in the condition; with NUMLIC alone the allocation would
// overwrite that of the tender's other items.
void gravarFichaItem(db::Connection& conexao, int numlic, int item, int ficha) {
    db::Transaction tx = conexao.begin();
    tx.execute("UPDATE CADPROLIC SET FICHA = ? WHERE NUMLIC = ? AND ITEM = ?",
               {db::param(ficha), db::param(numlic), db::param(item)});
    tx.commit();
}

} // namespace kavro::licitacoes
