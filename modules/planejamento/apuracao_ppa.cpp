/*
 * Keeps the realised goals of actions and indicators and sets the plan's own figures beside them.
 * Both kinds run through the same code: tabelas() picks the table, key and column names, and the
 * SQL is assembled from them while values are bound as parameters. The December rows have to be
 * created before a goal can be written, because writing only updates. Figures leave as text with a
 * decimal comma.
 */
#include "modules/planejamento/apuracao_ppa.h"

#include "shell/cp1252.h"
#include "shell/db/connection.h"

#include <stdexcept>
#include <string>

namespace kavro::planejamento {

namespace {

// These names are pasted into SQL, so they must stay constants of the program. Each entry of
// colunas has to exist in both the plan table and the alteration table, since itensDoPrograma
// reads it from the two.
struct Tabelas {
    const char *plano, *alteracao, *apuracao, *chave;
    std::vector<const char*> colunas;
};

// The descriptions are static, so the returned reference stays valid after the call.
const Tabelas& tabelas(Apuracao tipo) {
    static const Tabelas acoes{
        "PPA_ACOES",
        "PPA_ACAOALT",
        "PPA_ACOES_APURA",
        "CODACAO",
        {"META1", "META2", "META3", "META4", "ANO1", "ANO2", "ANO3", "ANO4"}};
    static const Tabelas metas{"PPA_METAS",
                               "PPA_METAALT",
                               "PPA_METAS_APURA",
                               "CODMETA",
                               {"INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4"}};
    return tipo == Apuracao::Acoes ? acoes : metas;
}

// Two decimals with a comma: 1500.5 becomes "1500,50".
QString texto(db::Decimal d) {
    return QString::fromStdString(d.toFixed(2, ','));
}

// An alteration law in force on the date (the bound parameter) excludes the row A.
std::string naoExcluido(const Tabelas& t) {
    // Holds a single "?", so the caller must bind the date at the position where this text lands
    // in its query. A law without DTINIALT excludes nothing, as the comparison with NULL is not
    // true.
    return std::string(" NOT EXISTS (SELECT 1 FROM ") + t.alteracao +
           " E INNER JOIN PPA_CADASTRO C ON C.CODLEI = E.CODLEI WHERE E." + t.chave + " = A." +
           t.chave + " AND E.SITUACAO = 'EX' AND C.DTINIALT <= ?)";
}

} // namespace

void criarApuracaoDezembro(db::Connection& conexao) {
    db::Transaction tx = conexao.begin();
    for (Apuracao tipo : {Apuracao::Acoes, Apuracao::Metas}) {
        const Tabelas& t = tabelas(tipo);
        // NOT EXISTS makes the insertion repeatable: a second run adds nothing and leaves goals
        // already typed untouched. DISTINCT yields one row per key even if the plan table repeats
        // it.
        tx.execute(std::string("INSERT INTO ") + t.apuracao + " (" + t.chave +
                   ", MES) SELECT DISTINCT A." + t.chave + ", '12' FROM " + t.plano +
                   " A WHERE A." + t.chave + " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " +
                   t.apuracao + " X WHERE X." + t.chave + " = A." + t.chave + " AND X.MES = '12')");
    }
    tx.commit();
}

std::vector<ProgramaPlano> programasDoPlano(db::Connection& conexao, db::Date hoje) {
    std::vector<ProgramaPlano> r;
    // The name comes from a FIRST 1 sub-select instead of a join, so several TABPROGRAMA rows for
    // one programme do not repeat it, and a programme without a name is still listed.
    auto c =
        conexao.query("SELECT P.CODPROG, P.PROGRAMA, (SELECT FIRST 1 T.NOME FROM TABPROGRAMA T"
                      " WHERE T.PROGRAMA = P.PROGRAMA) FROM PPA_PROGRAMA P WHERE P.PPA = 'S'"
                      " AND NOT EXISTS (SELECT 1 FROM PPA_PROGALT E INNER JOIN PPA_CADASTRO C"
                      " ON C.CODLEI = E.CODLEI WHERE E.CODPROG = P.CODPROG AND E.SITUACAO = 'EX'"
                      " AND C.DTINIALT <= ?) ORDER BY P.PROGRAMA, P.CODPROG",
                      {hoje});
    while (c.next())
        r.push_back(
            {c.integer(0), fromCp1252(c.text(1)).trimmed(), fromCp1252(c.text(2)).trimmed()});
    return r;
}

// The order must match the values built in itensDoPrograma: "META1 Inicial", "META1 Alterado",
// "META1 Atual", then META2. Eight columns give 24 titles for actions, and six give 18 for
// indicators.
QStringList titulosPlano(Apuracao tipo) {
    QStringList r;
    for (const char* coluna : tabelas(tipo).colunas)
        for (const char* parte : {" Inicial", " Alterado", " Atual"})
            r << QString::fromLatin1(coluna) + QString::fromLatin1(parte);
    return r;
}

std::vector<ItemPlano> itensDoPrograma(db::Connection& conexao, Apuracao tipo, std::int64_t codprog,
                                       db::Date hoje) {
    const Tabelas& t = tabelas(tipo);
    std::string colunas, somas;
    // Each column is selected as a pair, the plan's value and then the sum of its alterations; the
    // reading loop below depends on this order.
    for (const char* c : t.colunas) {
        colunas += std::string(", A.") + c + ", X." + c;
        somas += std::string(", SUM(") + c + ") AS " + c;
    }
    const bool acoes = tipo == Apuracao::Acoes;
    const std::string nome =
        acoes ? "(SELECT FIRST 1 P.NOME FROM TABPROJATIV P WHERE P.PROJATIV = A.PROJATIV), NULL"
              : "A.DESCRICAO, (SELECT FIRST 1 U.NOME FROM CADUNIMEDIDA U"
                " WHERE U.SIGLA = A.UNIDADE)";
    // Alterations are summed per key before the join, so two of them, 10 and -3, reach the item as
    // a single 7 instead of two rows. The left join keeps items that were never altered. The
    // parameters follow the text: programme first, then the date of the exclusion test.
    auto c = conexao.query(std::string("SELECT DISTINCT A.") + t.chave + ", " + nome + colunas +
                               " FROM " + t.plano + " A LEFT JOIN (SELECT " + t.chave + somas +
                               " FROM " + t.alteracao + " GROUP BY " + t.chave + ") X ON X." +
                               t.chave + " = A." + t.chave + " WHERE A.CODPROG = ? AND" +
                               naoExcluido(t) + " ORDER BY 1",
                           {codprog, hoje});
    std::vector<ItemPlano> r;
    while (c.next()) {
        ItemPlano item{
            c.integer(0), fromCp1252(c.text(1)).trimmed(), fromCp1252(c.text(2)).trimmed(), {}};
        for (std::size_t i = 0; i < t.colunas.size(); ++i) {
            // Columns 0 to 2 are the key, the name and the unit (NULL for actions), so pair i
            // starts at 3 + 2i: the first is read from 3 and 4, the third from 7 and 8.
            const int col = 3 + int(i) * 2;
            const db::Decimal inicial = c.decimal(col), alterado = c.decimal(col + 1);
            item.valores.push_back(texto(inicial));
            item.valores.push_back(texto(alterado));
            // Alteration rows hold differences, not new totals: 100 altered by -20 is shown as
            // "100,00", "-20,00" and "80,00".
            item.valores.push_back(texto(inicial + alterado));
        }
        r.push_back(std::move(item));
    }
    return r;
}

std::vector<Realizado> lerRealizado(db::Connection& conexao, Apuracao tipo, std::int64_t codigo) {
    const Tabelas& t = tabelas(tipo);
    std::vector<Realizado> r;
    auto c = conexao.query(std::string("SELECT MES, METAREALIZADA FROM ") + t.apuracao + " WHERE " +
                               t.chave + " = ? ORDER BY MES",
                           {codigo});
    // A goal not yet typed stays an empty string, distinct from a typed zero, "0,00".
    while (c.next())
        r.push_back({QString::fromStdString(c.text(0)).trimmed(),
                     c.isNull(1) ? QString() : texto(c.decimal(1))});
    return r;
}

void gravarRealizado(db::Connection& conexao, Apuracao tipo, std::int64_t codigo,
                     const QString& mes, const QString& meta) {
    const Tabelas& t = tabelas(tipo);
    // Blank text keeps this null and so erases the goal. Parsing comes before the transaction
    // begins, so an invalid number throws with nothing started.
    db::Param valor = db::Null{};
    if (!meta.trimmed().isEmpty()) {
        const auto d = db::Decimal::parse(meta.trimmed().toStdString());
        if (!d)
            throw std::runtime_error("Meta realizada inválida: " + meta.trimmed().toStdString());
        valor = *d;
    }
    db::Transaction tx = conexao.begin();
    // Only an existing row changes: the December one comes from criarApuracaoDezembro, and for a
    // month without a row the update touches nothing.
    tx.execute(std::string("UPDATE ") + t.apuracao + " SET METAREALIZADA = ? WHERE " + t.chave +
                   " = ? AND MES = ?",
               {valor, codigo, toCp1252(mes)});
    tx.commit();
}

} // namespace kavro::planejamento
