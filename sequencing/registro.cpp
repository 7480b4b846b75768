/*
 * Reads and writes the last number given per entity, year, month and tag in PR_SEQGERENCIA. The
 * overloads taking a Transaction do the work and leave the commit to the caller, so a lookup and a
 * write can share one transaction; those taking a Connection wrap a single call in its own.
 * lerRegistro lists the rows, sorted by the order of the tag list.
 */
#include "sequencing/registro.h"
#include "shell/util_texto.h"

#include <algorithm>
#include <tuple>

namespace kavro::seq {

namespace {

// A tag outside the list gets the list's size, 26, and so sorts after the known ones. The
// comparison is exact, down to spaces and case.
std::size_t ordemTabela(std::string_view tabela) {
    const auto& t = tabelasSequencia();
    return static_cast<std::size_t>(std::find(t.begin(), t.end(), tabela) - t.begin());
}

} // namespace

// The position in this list is the sort rank: DIARIOCONTABILIDADE, at 0, comes before
// ADITIVOCONVENIO, at 20. Inserting or moving a tag reorders what lerRegistro returns.
const std::vector<std::string_view>& tabelasSequencia() {
    static const std::vector<std::string_view> tabelas{
        "DIARIOCONTABILIDADE",
        "ESTORNOEMPENHO",
        "ESTORNOMOVIMENTODIARIOCAIXA",
        "ESTORNOMOVIMENTODIARIOCONTABANCARIA",
        "LIQUIDACAOQUANTITATIVAEMPENHO",
        "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO",
        "MOVIMENTODIARIOCAIXA",
        "MOVIMENTODIARIOCONTABANCARIA",
        "DIARIOARRECADACAO",
        "ESTORNODIARIOARRECADACAO",
        "PAGAMENTO",
        "ESTORNOPAGAMENTO",
        "DEPOSITORESTITUIVELPASSIVO",
        "ESTORNODEPOSITORESTITUIVELPASSIVO",
        "TRANSFERENCIAFINANCEIRA",
        "LIQUIDACAO",
        "ESTORNOLIQUIDACAO",
        "MOVIMENTOREALIZAVEL",
        "BAIXADIVIDA",
        "ESTORNOBAIXADIVIDA",
        "ADITIVOCONVENIO",
        "INTERVENCAO",
        "CADASTROSECRETARIO",
        "CONSUMOCOMBUSTIVEL",
        "CONCILIACAO",
        "ESTORNODOCUMENTOFISCALLIQUIDACAO",
    };
    return tabelas;
}

std::int64_t BUSCA_ULTSEQ(db::Transaction& tx, std::string_view idpessoa, std::string_view ano,
                          std::string_view mes, std::string_view tabela) {
    // With 120 registered for "01" and 150 for "02", asking for "03" gives 151 and asking for "02"
    // gives 121. The maximum spans all the earlier months, so a month without a row leaves no gap.
    // The query tests MES before ANO, and the parameters follow that order rather than that of the
    // arguments.
    auto c = tx.query(
        "SELECT MAX(A.ULTSEQ) AS ULTSEQ FROM PR_SEQGERENCIA A WHERE A.IDPESSOA = ? "
        "AND A.MES < ? AND A.ANO = ? AND A.TABELA = ?",
        {util::Aparado(idpessoa), std::string(mes), std::string(ano), std::string(tabela)});
    const std::int64_t ult = c.next() ? c.integer(0) : 0;
    return ult > 0 ? ult + 1 : 0;
}

void GRAVA_ULTSEQ(db::Transaction& tx, std::string_view idpessoa, std::string_view ano,
                  std::int64_t ultimo, std::string_view mes, std::string_view tabela) {
    // The key's order serves both statements: the UPDATE takes the number before it and the INSERT
    // after it.
    const db::Params chave{util::Aparado(idpessoa), std::string(ano), std::string(mes),
                           std::string(tabela)};
    db::Params atualizar{ultimo};
    atualizar.insert(atualizar.end(), chave.begin(), chave.end());
    const auto n = tx.execute("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = ? AND "
                              "ANO = ? AND MES = ? AND TABELA = ?",
                              atualizar);
    // The row existed and now holds the new number, even when that is lower than the old one;
    // otherwise it is inserted below.
    if (n > 0) return;
    db::Params inserir = chave;
    inserir.push_back(ultimo);
    tx.execute("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) "
               "VALUES (?, ?, ?, ?, ?)",
               inserir);
}

std::int64_t BUSCA_ULTSEQ(db::Connection& c, std::string_view idpessoa, std::string_view ano,
                          std::string_view mes, std::string_view tabela) {
    // The lookup changes nothing, so a read-only transaction is enough; the commit just ends it.
    auto tx = c.begin(db::TxMode::ReadCommittedReadOnly);
    const auto v = BUSCA_ULTSEQ(tx, idpessoa, ano, mes, tabela);
    tx.commit();
    return v;
}

void GRAVA_ULTSEQ(db::Connection& c, std::string_view idpessoa, std::string_view ano,
                  std::int64_t ultimo, std::string_view mes, std::string_view tabela) {
    auto tx = c.begin();
    GRAVA_ULTSEQ(tx, idpessoa, ano, ultimo, mes, tabela);
    tx.commit();
}

std::vector<LinhaSeq> lerRegistro(db::Connection& c, std::string_view idpessoa,
                                  std::string_view tabela, std::string_view ano) {
    // The condition that is always true lets each filter add its own AND without knowing whether
    // it is the first.
    std::string sql = "SELECT IDPESSOA, ANO, MES, TABELA, ULTSEQ FROM PR_SEQGERENCIA WHERE 1 = 1";
    db::Params p;
    if (!util::Aparado(idpessoa).empty()) {
        sql += " AND IDPESSOA = ?";
        p.push_back(util::Aparado(idpessoa));
    }
    if (!tabela.empty()) {
        sql += " AND TABELA = ?";
        p.push_back(std::string(tabela));
    }
    if (!ano.empty()) {
        sql += " AND ANO = ?";
        p.push_back(std::string(ano));
    }
    std::vector<LinhaSeq> linhas;
    auto cur = c.query(sql, p);
    while (cur.next())
        linhas.push_back({util::Aparado(cur.text(0)), util::Aparado(cur.text(1)),
                          util::Aparado(cur.text(2)), util::Aparado(cur.text(3)), cur.integer(4)});
    // Entities sort as numbers, so "9" comes before "10", which text order would reverse. The "0"
    // put in front makes an empty code parse as 0 instead of throwing. Unknown tags share one
    // rank, so the tag itself follows as a key to keep their rows together. Both tuples must list
    // the same keys in the same order.
    std::sort(linhas.begin(), linhas.end(), [](const LinhaSeq& a, const LinhaSeq& b) {
        return std::tuple(std::stoll("0" + a.idpessoa), a.ano, ordemTabela(a.tabela), a.tabela,
                          a.mes) < std::tuple(std::stoll("0" + b.idpessoa), b.ano,
                                              ordemTabela(b.tabela), b.tabela, b.mes);
    });
    return linhas;
}

} // namespace kavro::seq
