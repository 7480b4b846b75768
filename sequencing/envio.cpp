/*
 * Holds one page's rows in two parallel copies: lidas_ as the query gave them and linhas_ as
 * edited. A difference between them in an editable column is what counts as a change. abrir fills
 * both and applies the current filter, which yields row indices instead of removing rows, so row
 * numbers stay valid until the next abrir. Edits pass through definir, and gravar turns the
 * differences into UPDATE statements inside one transaction. After a commit the edited copy
 * becomes the new baseline; after a refusal both stay as they were.
 */
#include "sequencing/envio.h"

#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/progresssink.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace kavro::seq {
namespace {

// SQL_SHORT 500, SQL_LONG 496, SQL_INT64 580; SQL_TYPE_DATE 570.
ValorEnvio ler(const db::Cursor& c, int i) {
    if (c.isNull(i)) return std::monostate{};
    const db::Column& col = c.column(i);
    // A scaled number, such as a NUMERIC with two decimals, fails the scale test and falls through
    // to the text branch.
    if ((col.type == 500 || col.type == 496 || col.type == 580) && col.scale == 0)
        return c.integer(i);
    if (col.type == 570) return c.date(i);
    return fromCp1252(c.text(i));
}

// The reverse of ler: text goes back to code page 1252, and the empty alternative becomes a
// database NULL.
db::Param parametro(const ValorEnvio& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* t = std::get_if<QString>(&v)) return toCp1252(*t);
    if (const auto* d = std::get_if<db::Date>(&v)) return *d;
    return db::Null{};
}

} // namespace

QString textoValor(const ValorEnvio& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return QString::number(*i);
    if (const auto* t = std::get_if<QString>(&v)) return *t;
    if (const auto* d = std::get_if<db::Date>(&v)) return QString::fromStdString(d->toText());
    return {};
}

void CdsEnvio::abrir(db::Connection& conexao, int exercicio) {
    db::Params params;
    if (pagina_.usaExercicio) params.push_back(db::Date{exercicio, 1, 1});
    auto q = conexao.query(pagina_.consulta, params);
    indices_.clear();
    // The page's column order need not follow the SELECT. The RECTAB query gives CODRE_ORIGEM
    // before NOMRE and the page lists them the other way round, so origem becomes 0, 1, 3, 2, 4,
    // while indices_ maps each name to its page position.
    std::vector<int> origem; // the cursor's column of each page column
    for (const ColunaEnvio& c : pagina_.colunas) {
        indices_[c.nome] = static_cast<int>(origem.size());
        origem.push_back(q.index(c.nome.toStdString()));
    }
    // Rows collect in a local first, so an exception while fetching leaves the rows already held
    // in place.
    std::vector<std::vector<ValorEnvio>> linhas;
    while (q.next()) {
        std::vector<ValorEnvio> l;
        l.reserve(origem.size());
        for (int i : origem)
            l.push_back(ler(q, i));
        linhas.push_back(std::move(l));
    }
    lidas_ = linhas;
    linhas_ = std::move(linhas);
    // Needed because visiveis_ still indexes the previous rows; filtrar receives its own filtro_
    // here and merely assigns it to itself.
    filtrar(filtro_);
}

int CdsEnvio::coluna(const QString& nome) const {
    auto it = indices_.find(nome);
    return it == indices_.end() ? -1 : it->second;
}

const ValorEnvio& CdsEnvio::valor(int linha, int coluna) const {
    return linhas_.at(static_cast<size_t>(linha)).at(static_cast<size_t>(coluna));
}

QString CdsEnvio::texto(int linha, const QString& nome) const {
    const int c = coluna(nome);
    return c < 0 ? QString() : textoValor(valor(linha, c));
}

bool CdsEnvio::enviado(int linha) const {
    return texto(linha, QString::fromLatin1(kEnviado)) == QLatin1String("S");
}

void CdsEnvio::filtrar(const std::vector<QString>& textos) {
    filtro_ = textos;
    const auto condicoes = CondicaoFiltro::montar(pagina_.filtros, textos);
    visiveis_.clear();
    for (int l = 0; l < totalLinhas(); ++l) {
        // Conditions combine with AND, so a page with no conditions shows all its rows.
        bool passa = true;
        for (const auto& c : condicoes)
            if (!c.casa(texto(l, c.coluna()))) {
                passa = false;
                break;
            }
        if (passa) visiveis_.push_back(l);
    }
}

void CdsEnvio::definir(int linha, const QString& nome, ValorEnvio v) {
    const int c = coluna(nome);
    if (linha < 0 || linha >= totalLinhas() || c < 0) return;
    linhas_[static_cast<size_t>(linha)][static_cast<size_t>(c)] = std::move(v);
}

void CdsEnvio::alternar(int linha) {
    // A NULL flag is not "S", so the first click on it gives "S" and the second "N"; it does not
    // return to NULL.
    definir(linha, QString::fromLatin1(kEnviado), QString::fromLatin1(enviado(linha) ? "N" : "S"));
}

void CdsEnvio::marcarTodos(bool marcar, ProgressSink& progresso) {
    const QString flag = QString::fromLatin1(marcar ? "S" : "N");
    // Setting the flag does not run the filter again, so visiveis_ keeps its contents while this
    // loop walks it.
    for (int l : visiveis_) {
        definir(l, QString::fromLatin1(kEnviado), flag);
        progresso.inc();
    }
}

bool CdsEnvio::definirSeqTce(int linha, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        definir(linha, QString::fromLatin1(kSeqTce), std::monostate{});
        return true;
    }
    bool ok = false;
    // toInt also refuses numbers beyond 32 bits, such as 3000000000. The value is stored as
    // std::int64_t, the alternative ler gives unscaled integers, because the variant comparison in
    // alterada treats 5 and the text "5" as different.
    const int n = t.toInt(&ok);
    if (!ok) return false;
    definir(linha, QString::fromLatin1(kSeqTce), std::int64_t{n});
    return true;
}

bool CdsEnvio::alterada(int linha) const {
    const auto& atual = linhas_[static_cast<size_t>(linha)];
    const auto& lida = lidas_[static_cast<size_t>(linha)];
    // A flag taken from "N" to "S" and back equals what was read and is not saved, but one read as
    // NULL and left at "N" is.
    for (size_t c = 0; c < pagina_.colunas.size(); ++c)
        if (pagina_.colunas[c].editavel && atual[c] != lida[c]) return true;
    return false;
}

bool CdsEnvio::temAlteracoes() const {
    for (int l = 0; l < totalLinhas(); ++l)
        if (alterada(l)) return true;
    return false;
}

QString CdsEnvio::descreverLinha(int linha) const {
    QStringList partes;
    for (const QString& k : pagina_.chave) {
        // Every name in chave must be one of the page's columns, since the position from coluna is
        // used as an index directly.
        const ColunaEnvio& c = pagina_.colunas[static_cast<size_t>(coluna(k))];
        partes << (c.legenda.isEmpty() ? c.nome : c.legenda) + QLatin1Char(' ') +
                      texto(linha, k).trimmed();
    }
    return partes.join(QStringLiteral(", "));
}

std::optional<RecusaEnvio> CdsEnvio::gravar(db::Connection& conexao) {
    db::Transaction tx = conexao.begin();
    // Lives outside the try so that the handler can tell where the failure came from: a value
    // within range is the row being written, while totalLinhas() means the loop had ended and the
    // commit failed, which is reported as row -1 with no description.
    int linha = -1;
    try {
        for (linha = 0; linha < totalLinhas(); ++linha) {
            if (!alterada(linha)) continue;
            const auto& atual = linhas_[static_cast<size_t>(linha)];
            const auto& lida = lidas_[static_cast<size_t>(linha)];
            std::string sql;
            db::Params valores;
            // The new values must enter valores before the WHERE values below, because the
            // parameters are matched to the question marks by position.
            for (size_t c = 0; c < pagina_.colunas.size(); ++c) {
                const ColunaEnvio& col = pagina_.colunas[c];
                if (!col.editavel || atual[c] == lida[c]) continue;
                sql += (sql.empty() ? "UPDATE " + pagina_.tabela + " SET " : std::string(", ")) +
                       col.nome.toStdString() + " = ?";
                valores.push_back(parametro(atual[c]));
            }
            std::string onde;
            for (size_t c = 0; c < pagina_.colunas.size(); ++c) {
                const ColunaEnvio& col = pagina_.colunas[c];
                // Without localizarPelaChave the WHERE repeats the table's columns as read, hidden
                // ones included. Marking a TABPROJATIV row sends SET ENVIADO_TCE = ? and then
                // tests ENVIADO_TCE, PROJATIV and NOME against lida. IS NOT DISTINCT FROM is used
                // because a plain = would not match a NULL.
                const bool localiza = pagina_.localizarPelaChave
                                          ? std::find(pagina_.chave.begin(), pagina_.chave.end(),
                                                      col.nome) != pagina_.chave.end()
                                          : col.daTabela;
                if (!localiza) continue;
                onde += (onde.empty() ? " WHERE " : " AND ") + col.nome.toStdString() +
                        " IS NOT DISTINCT FROM ?";
                valores.push_back(parametro(lida[c]));
            }
            // Zero rows means the row is gone or no longer holds these values; more than one means
            // the WHERE did not single it out. Both undo the rows already sent.
            if (tx.execute(sql + onde, valores) != 1) {
                tx.rollback();
                return RecusaEnvio{linha, descreverLinha(linha),
                                   QStringLiteral("O registro não foi encontrado ou foi "
                                                  "alterado por outro usuário.")};
            }
        }
        tx.commit();
    } catch (const db::DbError& e) {
        if (tx.isActive()) tx.rollback();
        const bool naLinha = linha >= 0 && linha < totalLinhas();
        return RecusaEnvio{naLinha ? linha : -1, naLinha ? descreverLinha(linha) : QString(),
                           textoDoErro(e).trimmed()};
    }
    // Only after the commit may the edits become the baseline, otherwise a failed save would no
    // longer show as a change.
    lidas_ = linhas_;
    return std::nullopt;
}

} // namespace kavro::seq
