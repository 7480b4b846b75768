/*
 * Holds a movement table in memory for correction and writes the changed rows back. Loading fills
 * two parallel copies of the rows, as read and as edited, which share their row and column indexes
 * with the column list. Edits touch only the second copy, and a row counts as changed when the two
 * differ. Saving compares them, updates each changed row by its values as read, and makes the
 * copies equal again after the commit. A table has to be loaded before its cells can be edited or
 * saved.
 */
#include "modules/planejamento/movimentos_ppa.h"

#include "shell/cp1252.h"
#include "shell/db/connection.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace kavro::planejamento {

// Looks the name up by exact match in a short fixed list; a name that is not there is returned as
// it came.
QString tituloColunaMovimento(std::string_view coluna) {
    struct Titulo {
        std::string_view coluna;
        const char* titulo;
    };
    // The titles the plan windows use for the same data.
    static constexpr Titulo kTitulos[] = {
        {"IDPESSOA", "Entidade TCE"},
        {"PROGRAMA", "Programa"},
        {"CODMETA", "Cod. Indicador"},
        {"CODACAO", "Código Ação"},
        {"CODLEI", "Cód. Lei"},
        {"SEQ_ORDCRO", "Mês da Atualização"},
        {"TIPOMOV", "Tipo Movimento"},
        {"DTMOV", "Data Movimento"},
        {"DESCRICAO", "Descrição"},
        {"FINALISTICO", "Finalístico"},
        {"OBJETIVO", "Objetivo"},
        {"TIPOINDICADOR", "Tipo Indicador"},
        {"TIPONATUREZA", "Natureza Indicador"},
        {"PUBLICOALVO", "Publico Alvo"},
        {"DTBASE", "Data Base"},
        {"MEDIDA", "Un. Medida"},
        {"MEDIDAESPERADA", "Medida Esperada"},
        {"FUNCAO", "Função"},
        {"SUBFUNCAO", "SubFunção"},
        {"ANOFUNCAO", "Ano Função"},
        {"NATUREZA", "Natureza"},
        {"TIPOEXECUCAO", "Tipo Execução"},
        {"TIPOACAO", "Tipo Ação"},
        {"ACAOCONTINUA", "Ação Contínua"},
        {"CODPRODUTO", "Cód. Produto"},
        {"DTINICIO", "Data Início"},
        {"DTFIM", "Data Fim"},
        {"CODLEI_MOV", "Controle de Leis e Atos"},
        {"NOTA", "Nota Explicativa"},
        {"TABELA", "Origem"},
        {"ENVIOTCE", "Envio Mês"},
    };
    for (const Titulo& t : kTitulos)
        if (t.coluna == coluna) return QString::fromUtf8(t.titulo);
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(coluna.data(), static_cast<qsizetype>(coluna.size()));
}

namespace {

// The kinds of Firebird's column descriptions the movement tables use (ibase.h).
constexpr unsigned kData = 570, kInteiro32 = 496, kInteiro16 = 500, kInteiro64 = 580;

bool ehData(const MovimentosPpa::Coluna& c) {
    return c.tipo == kData;
}
// Firebird keeps NUMERIC columns as integers with a negative scale: 1050 with scale -2 is 10.50.
// The integer kind alone is therefore not enough, and scale 0 marks the true whole numbers.
bool ehInteiro(const MovimentosPpa::Coluna& c) {
    return (c.tipo == kInteiro32 || c.tipo == kInteiro16 || c.tipo == kInteiro64) && c.escala == 0;
}
bool ehDecimal(const MovimentosPpa::Coluna& c) {
    return (c.tipo == kInteiro32 || c.tipo == kInteiro16 || c.tipo == kInteiro64) && c.escala < 0;
}

// Null is tested first, whatever the column's kind. Kinds that are not date, integer or decimal
// are read as text. The tests run in the same order as in definir, so an edited cell holds the
// same kind of value as a loaded one and the two can be compared.
db::Param ler(const db::Cursor& c, int i, const MovimentosPpa::Coluna& coluna) {
    if (c.isNull(i)) return db::Null{};
    if (ehData(coluna)) return c.date(i);
    if (ehInteiro(coluna)) return c.integer(i);
    if (ehDecimal(coluna)) return c.decimal(i);
    return c.text(i);
}

// Values of different kinds are unequal, and that early return also keeps std::get below from
// throwing. Two nulls are equal here, unlike in an SQL "=", so an untouched empty cell does not
// count as a change.
bool igual(const db::Param& a, const db::Param& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, db::Null>)
                return true;
            else if constexpr (std::is_same_v<T, db::BlobBytes>)
                return x.bytes == y.bytes;
            else
                return x == y;
        },
        a);
}

bool iguais(const std::vector<db::Param>& a, const std::vector<db::Param>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!igual(a[i], b[i])) return false;
    return true;
}

// An identifier as SQL quotes it.
std::string citado(const std::string& nome) {
    // A quote inside the name is doubled: A"B becomes "A""B".
    std::string r = "\"";
    for (char ch : nome)
        r += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return r + "\"";
}

} // namespace

const char* nomeTabela(TabelaMovimentoPpa tabela) {
    switch (tabela) {
    case TabelaMovimentoPpa::Programa:
        return "PR_MOVIMENTOPROGRAMA";
    case TabelaMovimentoPpa::Indicador:
        return "PR_MOVIMENTOINDICADOR";
    case TabelaMovimentoPpa::Acao:
        return "PR_MOVIMENTOACAO";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Closes first, so that loading again replaces the columns and rows instead of adding to them. The
// open flag is set last: if the query or a read throws, the list stays marked as closed.
void MovimentosPpa::carregar(db::Connection& conexao, TabelaMovimentoPpa tabela) {
    fechar();
    auto c = conexao.query(std::string("SELECT * FROM ") + nomeTabela(tabela));
    for (int i = 0; i < c.columnCount(); ++i) {
        const auto& d = c.column(i);
        colunas_.push_back({d.name, d.type, d.scale,
                            tabela != TabelaMovimentoPpa::Programa || d.name == "SEQ_ORDCRO"});
    }
    while (c.next()) {
        std::vector<db::Param> linha;
        for (int i = 0; i < c.columnCount(); ++i)
            linha.push_back(ler(c, i, colunas_[i]));
        // The copy has to come before the move, which leaves 'linha' without its values.
        originais_.push_back(linha);
        atuais_.push_back(std::move(linha));
    }
    tabela_ = tabela;
    aberto_ = true;
}

void MovimentosPpa::fechar() {
    colunas_.clear();
    originais_.clear();
    atuais_.clear();
    aberto_ = false;
}

int MovimentosPpa::coluna(std::string_view nome) const {
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].nome == nome) return static_cast<int>(i);
    return -1;
}

// A row or column out of range throws, through at(). Null, and any kind not listed here, shows as
// empty text.
QString MovimentosPpa::texto(int linha, int coluna) const {
    const db::Param& v = atuais_.at(std::size_t(linha)).at(std::size_t(coluna));
    if (const auto* d = std::get_if<db::Date>(&v)) return QString::fromStdString(d->toText());
    if (const auto* n = std::get_if<std::int64_t>(&v)) return QString::number(*n);
    if (const auto* x = std::get_if<db::Decimal>(&v)) return QString::fromStdString(x->toText());
    if (const auto* s = std::get_if<std::string>(&v)) return fromCp1252(*s);
    return {};
}

// The cell is assigned only at the end, after all checks, so each early return leaves the old
// value in place. Blank text becomes null in a column of any kind.
bool MovimentosPpa::definir(int linha, int coluna, const QString& texto) {
    if (linha < 0 || linha >= linhas() || coluna < 0 || coluna >= int(colunas_.size()))
        return false;
    const Coluna& c = colunas_[std::size_t(coluna)];
    if (!c.editavel) return false;
    const QString t = texto.trimmed();
    db::Param v = db::Null{};
    if (!t.isEmpty()) {
        const std::string s = t.toStdString();
        if (ehData(c)) {
            const auto d = db::Date::parse(s);
            if (!d || !d->isValid()) return false;
            v = *d;
        } else if (ehInteiro(c)) {
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (!ok) return false;
            v = std::int64_t{n};
        } else if (ehDecimal(c)) {
            const auto d = db::Decimal::parse(s);
            if (!d) return false;
            v = *d;
        } else {
            // Text columns store what was typed, outer blanks included; the trimmed copy serves
            // the blank test and the other kinds.
            v = toCp1252(texto);
        }
    }
    atuais_[std::size_t(linha)][std::size_t(coluna)] = std::move(v);
    return true;
}

// Compares values, not edits: a cell typed back to its old value is no longer a change.
bool MovimentosPpa::alterado() const {
    for (std::size_t l = 0; l < atuais_.size(); ++l)
        if (!iguais(atuais_[l], originais_[l])) return true;
    return false;
}

// Builds one UPDATE per changed row, setting only the changed columns but searching by all of
// them. With columns A and B, where B went from null to 5, it is SET "B" = ? WHERE "A" IS NOT
// DISTINCT FROM ? AND "B" IS NOT DISTINCT FROM ?, with the values 5, old A, null.
void MovimentosPpa::gravar(db::Connection& conexao) {
    db::Transaction tx = conexao.begin();
    for (std::size_t l = 0; l < atuais_.size(); ++l) {
        if (iguais(atuais_[l], originais_[l])) continue;
        std::string sets, onde;
        db::Params valores, chaves;
        for (std::size_t i = 0; i < colunas_.size(); ++i) {
            if (!igual(atuais_[l][i], originais_[l][i])) {
                sets += (sets.empty() ? "" : ", ") + citado(colunas_[i].nome) + " = ?";
                valores.push_back(atuais_[l][i]);
            }
            // "= ?" would never match a null, so a row with an empty column could not be found
            // again.
            onde += (onde.empty() ? "" : " AND ") + citado(colunas_[i].nome) +
                    " IS NOT DISTINCT FROM ?";
            chaves.push_back(originais_[l][i]);
        }
        // The marks are filled by position: the SET values come first, then the search values.
        valores.insert(valores.end(), chaves.begin(), chaves.end());
        // ROWS 1 limits the update to one row when several are identical in every column.
        const auto n = tx.execute(std::string("UPDATE ") + nomeTabela(tabela_) + " SET " + sets +
                                      " WHERE " + onde + " ROWS 1",
                                  valores);
        // No row matched the old values. Throwing here skips the commit for the rows already
        // updated in this loop as well.
        if (n != 1)
            throw std::runtime_error("O registro " + std::to_string(l + 1) +
                                     " foi alterado por outro usuário; carregue os dados "
                                     "novamente.");
    }
    tx.commit();
    // Only after the commit: when saving fails, the edits still differ from the rows as read and
    // remain pending.
    originais_ = atuais_;
}

} // namespace kavro::planejamento
