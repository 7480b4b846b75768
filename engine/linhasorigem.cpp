/*
 * Gives database rows and rows built in memory one common way to be read. A reader starts before
 * the first row: proxima() must answer true before a value is read, and columns are then reached
 * by the index that coluna() gives for a name. The two sources differ in types: the cursor passes
 * on the database's own, while the table holds text or null and converts on request.
 */
#include "engine/linhasorigem.h"

#include "shell/util_texto.h"

#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace kavro::engine {
namespace {

class CursorLinhas : public LinhasOrigem {
public:
    explicit CursorLinhas(db::Cursor c) : c_(std::move(c)) {}
    bool proxima() override { return c_.next(); }
    // Checks and field functions ask for their columns by name on every row: each name's
    // answer is kept, as the name was written.
    int coluna(std::string_view nome) const override {
        if (const auto it = nomes_.find(nome); it != nomes_.end()) return it->second;
        const int i = c_.find(nome);
        // The cap bounds the cache's memory; once 64 names are kept, a new one is searched for on
        // each call. Two spellings of one column take two places.
        if (nomes_.size() < kNomesGuardados) nomes_.emplace(std::string(nome), i);
        return i;
    }
    std::vector<std::string> colunas() const override {
        std::vector<std::string> r;
        for (int i = 0; i < c_.columnCount(); ++i)
            r.push_back(c_.column(i).name);
        return r;
    }
    bool nulo(int i) const override { return c_.isNull(i); }
    std::string texto(int i) const override { return c_.text(i); }
    std::optional<std::string_view> textoDireto(int i) const override {
        if (!c_.isText(i)) return std::nullopt;
        return c_.textView(i);
    }
    db::Decimal decimal(int i) const override { return c_.decimal(i); }
    std::int64_t inteiro(int i) const override { return c_.integer(i); }
    std::optional<db::Date> data(int i) const override {
        if (c_.isNull(i)) return std::nullopt;
        return c_.date(i);
    }
    db::Param parametro(int i) const override {
        if (c_.isNull(i)) return db::Null{};
        // Binding follows the column's own type. An integer column with a scale goes as a decimal
        // to keep its fraction: NUMERIC(15,2) stores 123.45 as 12345 with scale -2.
        const db::Column& col = c_.column(i);
        // SQL_SHORT 500, SQL_LONG 496, SQL_INT64 580; SQL_TYPE_DATE 570.
        if ((col.type == 500 || col.type == 496 || col.type == 580) && col.scale == 0)
            return c_.integer(i);
        if (col.type == 500 || col.type == 496 || col.type == 580) return c_.decimal(i);
        if (col.type == 570) return c_.date(i);
        return c_.text(i);
    }

private:
    static constexpr std::size_t kNomesGuardados = 64;
    db::Cursor c_;
    // Transparent, so that a string_view can be looked up without building a string on each call.
    struct HashNome {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    mutable std::unordered_map<std::string, int, HashNome, std::equal_to<>> nomes_;
};

class TabelaOrigem : public LinhasOrigem {
public:
    explicit TabelaOrigem(TabelaLinhas t) : t_(std::move(t)) {}
    // The increment comes first: the position starts at -1, so the first call lands on row 0, and
    // an empty table answers false at once.
    bool proxima() override { return ++atual_ < static_cast<long long>(t_.linhas().size()); }
    int coluna(std::string_view nome) const override {
        for (std::size_t i = 0; i < t_.colunas().size(); ++i)
            if (util::Mesmo_Nome(t_.colunas()[i], nome)) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> colunas() const override { return t_.colunas(); }
    bool nulo(int i) const override { return !valor(i); }
    std::string texto(int i) const override { return valor(i).value_or(std::string()); }
    std::optional<std::string_view> textoDireto(int i) const override {
        // Must stay a reference: the view returned points into the table's own string, and a copy
        // would die with this call.
        const auto& v = valor(i);
        return v ? std::optional<std::string_view>(*v) : std::optional<std::string_view>("");
    }
    db::Decimal decimal(int i) const override {
        const auto& v = valor(i);
        // Null and empty text both give a default decimal, while other text that doesn't parse
        // throws.
        if (!v || v->empty()) return {};
        const auto d = db::Decimal::parse(*v);
        if (!d) throw std::invalid_argument("Valor não numérico: " + *v);
        return *d;
    }
    std::int64_t inteiro(int i) const override { return decimal(i).rescaled(0).units(); }
    std::optional<db::Date> data(int i) const override {
        const auto& v = valor(i);
        if (!v || v->empty()) return std::nullopt;
        return db::Date::parse(*v);
    }
    db::Param parametro(int i) const override {
        const auto& v = valor(i);
        if (!v) return db::Null{};
        return *v;
    }

private:
    const std::optional<std::string>& valor(int i) const {
        // There is no range check, so a -1 from coluna() has to be caught before a value is asked
        // for.
        return t_.linhas()[static_cast<std::size_t>(atual_)][static_cast<std::size_t>(i)];
    }
    TabelaLinhas t_;
    long long atual_ = -1;
};

} // namespace

TabelaLinhas& TabelaLinhas::linha(std::vector<std::optional<std::string>> valores) {
    // A row must be as wide as the column list, since readers index it by column position.
    if (valores.size() != colunas_.size())
        throw std::invalid_argument("Linha com número de valores diferente das colunas");
    linhas_.push_back(std::move(valores));
    return *this;
}

std::unique_ptr<LinhasOrigem> linhasDoCursor(db::Cursor cursor) {
    return std::make_unique<CursorLinhas>(std::move(cursor));
}

std::unique_ptr<LinhasOrigem> linhasDaTabela(TabelaLinhas tabela) {
    return std::make_unique<TabelaOrigem>(std::move(tabela));
}

} // namespace kavro::engine
