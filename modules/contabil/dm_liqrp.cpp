/*
 * Lists the settlements of carried-over commitments, lets their chronological numbers be changed
 * in memory and writes the changes in one transaction. Abrir queries with the current filter and
 * lays the pending changes over the fresh rows, so searching again does not lose them.
 * alterarSequencia records a change both in the list and in the pending map, and AplicarAlteracoes
 * saves that map. Atualizar takes numbers from the previous year's database for the rows now
 * listed, so Abrir must have run before it and an active filter narrows what it copies.
 */
#include "modules/contabil/dm_liqrp.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"

#include <cstdint>
#include <string>

namespace kavro::contabil {

namespace {

// Processed payables carried over: on an extra-budgetary allocation of the payables' ledger
// accounts, processed by the allocation or by the commitment's own flag.
constexpr const char* kConsulta =
    "SELECT L.LIQSEQ_ORDCRONOL, P.EMPRESA, L.DATAE, L.PKEMP, L.NUMSUB, L.PKEMPR, L.NUMSUBR,"
    " P.CODLO_ANT, P.CFPRO_ANT, P.CATEC_ANT, D.PODER, D.ORGAO, D.UNIDADE, P.FICHA, P.NEMPG,"
    " P.ANO_RESTO, SUBSTRING(P.PRODU FROM 1 FOR 255) AS PRODU, L.VADEM AS VALIQ"
    " FROM VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP"
    " INNER JOIN DESDIS D ON D.FICHA = P.FICHA"
    " WHERE L.VADEM > 0 AND P.ANO_RESTO IS NOT NULL AND D.EXTRA = 'S'"
    " AND D.BALCO STARTING WITH '3211' AND (D.RPROC = 'S' OR P.NPROCLIQUID = 'S')";

// Kept apart from kConsulta because the filter conditions are appended between the two.
constexpr const char* kOrdem = " ORDER BY P.ANO_RESTO, P.NEMPG, L.NUMSUB";

// The text of a masked field as a LIKE pattern: a blank position matches any one character,
// the mask's dots stand for themselves, and the value may go on after the last typed digit.
// Empty when nothing was typed.
std::string padraoMascara(const QString& texto) {
    std::string padrao;
    for (const QChar c : texto)
        padrao += c.isDigit() ? char(c.unicode()) : c == QLatin1Char('.') ? '.' : '_';
    // Each '_' demands one character, so trailing ones are dropped and the final '%' covers them:
    // "12.3" followed by two blanks becomes "12.3%", while two leading blanks and ".12" give
    // "__.12%".
    while (!padrao.empty() && padrao.back() == '_')
        padrao.pop_back();
    // A mask with nothing but dots and blanks counts as not filled in.
    if (padrao.find_first_not_of("._") == std::string::npos) return {};
    return padrao + '%';
}

std::optional<std::int64_t> inteiro(const QString& texto) {
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(v) : std::nullopt;
}

QString textoDe(const db::Cursor& c, int i) {
    return c.isNull(i) ? QString() : fromCp1252(c.text(i)).trimmed();
}

std::optional<std::int64_t> inteiroDe(const db::Cursor& c, int i) {
    return c.isNull(i) ? std::nullopt : std::optional<std::int64_t>(c.integer(i));
}

// Says "DESTRUIR" however the copy ends.
struct FimProgresso {
    // A reference, so the callback must outlive this guard. It must not throw on "DESTRUIR"
    // either, since an exception leaving a destructor ends the program.
    const TDM_LiqRP::Progresso& progresso;
    ~FimProgresso() {
        if (progresso) progresso(QStringLiteral("DESTRUIR"), 0);
    }
};

} // namespace

// The previous year's connection arrives as a function and is asked for only in Atualizar, so
// listing and saving work without it.
TDM_LiqRP::TDM_LiqRP(std::shared_ptr<db::Connection> conexao,
                     std::function<db::Connection&()> conexaoAnt, int anoAnterior)
    : conexao_(std::move(conexao)), conexaoAnt_(std::move(conexaoAnt)), anoAnterior_(anoAnterior) {}

void TDM_LiqRP::Abrir() {
    std::string sql = kConsulta;
    db::Params valores;
    // Fixed conditions of ours; every typed value is bound. A text travels as one of its
    // own length (a pattern is longer than the column it matches); one longer than any
    // column, or a number no column holds, matches nothing.
    constexpr std::size_t kMaximo = 60;
    // Adds the condition and its value together, which keeps the placeholders in step with the
    // bound values. A value of 60 bytes, '%' included, still passes; one of 61 turns the query
    // into one without rows.
    auto texto = [&](const char* condicao, std::string valor) {
        if (valor.size() > kMaximo) {
            sql += " AND 1 = 0";
            return;
        }
        sql += condicao;
        valores.push_back(std::move(valor));
    };
    if (const QString local = filtro_.Local.trimmed(); !local.isEmpty())
        texto(" AND P.CODLO_ANT STARTING WITH CAST(? AS VARCHAR(60))", toCp1252(local));
    if (std::string p = padraoMascara(filtro_.Funcional); !p.empty())
        texto(" AND P.CFPRO_ANT LIKE CAST(? AS VARCHAR(60))", std::move(p));
    if (std::string p = padraoMascara(filtro_.Categoria); !p.empty())
        texto(" AND P.CATEC_ANT LIKE CAST(? AS VARCHAR(60))", std::move(p));
    const std::pair<const QString*, const char*> iguais[] = {
        {&filtro_.Ano, " AND P.ANO_RESTO = ?"}, {&filtro_.Empenho, " AND P.NEMPG = ?"}};
    for (const auto& [digitado, condicao] : iguais) {
        if (digitado->trimmed().isEmpty()) continue;
        const auto v = inteiro(*digitado);
        // A blank field adds no condition, but "abc" or 3000000000 gives an empty list instead of
        // being ignored.
        if (v && *v >= INT32_MIN && *v <= INT32_MAX) {
            sql += condicao;
            valores.push_back(*v);
        } else {
            sql += " AND 1 = 0";
        }
    }
    sql += kOrdem;

    std::vector<LiquidacaoRP> linhas;
    auto c = conexao_->query(sql, valores);
    while (c.next()) {
        // Columns are read by position, so a change to the select list of kConsulta means
        // renumbering the indexes below.
        LiquidacaoRP l;
        l.LIQSEQ_ORDCRONOL = inteiroDe(c, 0);
        l.empresa = int(c.integer(1));
        l.DATAE = textoDe(c, 2);
        l.pkemp = c.integer(3);
        l.numsub = c.integer(4);
        l.PKEMPR = inteiroDe(c, 5);
        l.NUMSUBR = inteiroDe(c, 6);
        l.codlo_ant = textoDe(c, 7);
        l.cfpro_ant = textoDe(c, 8);
        l.catec_ant = textoDe(c, 9);
        l.PODER = textoDe(c, 10);
        l.ORGAO = textoDe(c, 11);
        l.UNIDADE = textoDe(c, 12);
        l.FICHA = c.integer(13);
        l.NEMPG = c.integer(14);
        l.ano_resto = inteiroDe(c, 15);
        l.PRODU = textoDe(c, 16);
        l.VALIQ = c.decimal(17);
        linhas.push_back(std::move(l));
    }
    // The list is replaced only after all rows were read, so a failing query leaves the former one
    // in place.
    cdsLiq_ = std::move(linhas);
    sobreporPendentes();
}

void TDM_LiqRP::Pesquisar(const QString& Local, const QString& Funcional, const QString& Empenho,
                          const QString& Ano, const QString& Categoria) {
    // Filled by position. The filter stays in force for later calls of Abrir, including the one at
    // the end of Atualizar.
    filtro_ = {Local, Funcional, Empenho, Ano, Categoria};
    Abrir();
}

// A pending entry may hold no number, meaning the sequence was cleared; it still replaces the
// stored one. Entries whose row is filtered out stay pending.
void TDM_LiqRP::sobreporPendentes() {
    for (auto& l : cdsLiq_)
        if (const auto p = pendentes_.find({l.pkemp, l.numsub}); p != pendentes_.end())
            l.LIQSEQ_ORDCRONOL = p->second;
}

void TDM_LiqRP::alterarSequencia(std::size_t linha, std::optional<std::int64_t> numero) {
    // at() throws for an index outside the list. The change is keyed by commitment and settlement,
    // not by row, so it survives a new query; a second change to the same settlement replaces the
    // first.
    LiquidacaoRP& l = cdsLiq_.at(linha);
    l.LIQSEQ_ORDCRONOL = numero;
    pendentes_[{l.pkemp, l.numsub}] = numero;
}

void TDM_LiqRP::AplicarAlteracoes() {
    if (pendentes_.empty()) return;
    db::Transaction tx = conexao_->begin();
    db::Statement update =
        tx.prepare("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = ? WHERE PKEMP = ? AND NUMSUB = ?");
    for (const auto& [chave, numero] : pendentes_) {
        const db::Param valor = numero ? db::Param(*numero) : db::Param(db::Null{});
        if (update.execute({valor, chave.first, chave.second}) == 1) continue;
        // Someone removed the settlement meanwhile: nothing of this apply is written, and
        // its own change, which has nothing left to change, is forgotten so that the
        // others can be saved.
        const auto [pkemp, numsub] = chave;
        // The internal key is the fallback for the message, as the current filter may have left
        // the settlement out of the list.
        std::string empenho = std::to_string(pkemp);
        for (const auto& l : cdsLiq_)
            if (l.pkemp == pkemp && l.numsub == numsub) empenho = "Nº " + std::to_string(l.NEMPG);
        // pkemp and numsub are copies because erase destroys the entry chave refers to. Erasing
        // inside the loop is possible only because the throw leaves it at once.
        pendentes_.erase(std::pair{pkemp, numsub});
        throw DataSetError("A liquidação " + std::to_string(numsub) + " do empenho " + empenho +
                           " não existe mais na base de dados. Nenhuma sequência foi gravada.");
    }
    tx.commit();
    // Cleared after the commit, so a failure before this point keeps the other changes for another
    // attempt.
    pendentes_.clear();
}

int TDM_LiqRP::Atualizar() {
    const auto anteriores = lerSequenciasAnteriores(conexaoAnt_(), anoAnterior_);
    int copiadas = 0;
    {
        // The inner block ends the progress display before the list is read again, also when
        // AplicarAlteracoes throws.
        FimProgresso fim{progresso_};
        if (progresso_) progresso_(QStringLiteral("CRIAR"), static_cast<long long>(cdsLiq_.size()));
        for (std::size_t i = 0; i < cdsLiq_.size(); ++i) {
            const LiquidacaoRP& l = cdsLiq_[i];
            // Both parts of the origin key are needed. With PKEMPR 10 and NUMSUBR 2, the row takes
            // the number stored under {10, 2}; without a match it keeps its own.
            if (l.PKEMPR && l.NUMSUBR) {
                if (const auto a = anteriores.find({*l.PKEMPR, *l.NUMSUBR});
                    a != anteriores.end()) {
                    alterarSequencia(i, a->second);
                    ++copiadas;
                }
            }
            // Sent for rows without a match too, so that the steps add up to the total given with
            // "CRIAR".
            if (progresso_) progresso_(QStringLiteral("INCREMENTA"), 0);
        }
        // Saves the whole pending map, so changes typed by hand before the copy are written along
        // with it.
        AplicarAlteracoes();
    }
    Abrir();
    return copiadas;
}

int numerarRestosPeloExercicioAnterior(std::shared_ptr<db::Connection> exercicio,
                                       db::Connection& anterior, int anoAnterior) {
    // No filter is set on this new object, so all carried-over settlements are numbered. The
    // lambda holds a reference to anterior, which is used only during this call.
    TDM_LiqRP liquidacoes(
        std::move(exercicio), [&anterior]() -> db::Connection& { return anterior; }, anoAnterior);
    liquidacoes.Abrir();
    return liquidacoes.Atualizar();
}

std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t>
lerSequenciasAnteriores(db::Connection& anterior, int anoAnterior) {
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> sequencias;
    // Keeps settlements not fully paid: 100 against 60 paid stays, 100 against 100 drops out, and
    // a NULL VAPAG counts as 0. The date range excludes its end, so for 2020 it runs up to but not
    // including 1 January 2021.
    auto c = anterior.query("SELECT PKEMP, NUMSUB, LIQSEQ_ORDCRONOL FROM VIEWLIQ"
                            " WHERE VADEM > COALESCE(VAPAG, 0) AND NUMSUBA IS NULL"
                            " AND DATAE >= ? AND DATAE < ? AND LIQSEQ_ORDCRONOL IS NOT NULL",
                            {db::Date{anoAnterior, 1, 1}, db::Date{anoAnterior + 1, 1, 1}});
    while (c.next())
        sequencias[{c.integer(0), c.integer(1)}] = c.integer(2);
    return sequencias;
}

} // namespace kavro::contabil
