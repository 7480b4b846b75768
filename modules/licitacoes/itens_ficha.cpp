#include "modules/licitacoes/itens_ficha.h"

#include "modules/licitacoes/licitacoes_comum.h"
#include "shell/cp1252.h"

#include <QStringList>

namespace kavro::licitacoes {
namespace {

QString texto(const db::Cursor& c, int i) {
    return fromCp1252(c.text(i)).trimmed();
}

} // namespace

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
        i.PROCLIC = texto(c, 2);
        i.NUMPRO = int(c.integer(3));
        i.ANO = int(c.integer(4));
        i.LICIT = texto(c, 5);
        i.EMPRESA = int(c.integer(6));
        i.CADPRO = texto(c, 7);
        i.DISC1 = texto(c, 8);
        if (!c.isNull(9)) i.FICHA = int(c.integer(9));
        r.push_back(std::move(i));
    }
    return r;
}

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
        f.ORGAO = texto(c, 1);
        f.UNIDADE = texto(c, 2);
        f.FUNCIONAL = QStringList{texto(c, 3), texto(c, 4), texto(c, 5), texto(c, 6)}.join('.');
        f.NATUREZA = QStringList{texto(c, 7), texto(c, 8), texto(c, 9), texto(c, 10)}.join('.');
        r.push_back(std::move(f));
    }
    return r;
}

std::optional<int> fichaDaEntidade(db::Connection& conexao, int empresa, const QString& digitada) {
    bool ok = false;
    const int ficha = digitada.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    auto c = conexao.query("SELECT FIRST 1 FICHA FROM DESDIS WHERE FICHA = ? AND EMPRESA = ?",
                           {db::param(ficha), db::param(empresa)});
    if (!c.next()) return std::nullopt;
    return ficha;
}

void gravarFichaItem(db::Connection& conexao, int numlic, int item, int ficha) {
    db::Transaction tx = conexao.begin();
    tx.execute("UPDATE CADPROLIC SET FICHA = ? WHERE NUMLIC = ? AND ITEM = ?",
               {db::param(ficha), db::param(numlic), db::param(item)});
    tx.commit();
}

} // namespace kavro::licitacoes
