/*
 * Reads the open tenders for a list, filters them in memory and writes the month in which each is
 * to be sent. Modality codes are turned into names while reading, and sorting, filtering and the
 * pick list then work on those names. Typed months are normalised by mesEnvio and the opening mark
 * is toggled separately; both give text that gravarMesEnvio stores as it stands.
 */
#include "modules/licitacoes/envio_licitacoes.h"

#include "shell/cp1252.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace kavro::licitacoes {

// The code is trimmed before the lookup, but its case must match. An unknown code gives an empty
// name, which sorts first in the list and is left out of the pick list.
QString nomeModalidade(const QString& modlic) {
    static const std::map<QString, QString> kNomes = {
        {QStringLiteral("PP01"), QStringLiteral("PREGÃO PRESENCIAL")},
        {QStringLiteral("PE01"), QStringLiteral("PREGÃO ELETRÔNICO")},
        {QStringLiteral("CON4"), QStringLiteral("MAT / SERV - CONCORRENCIA")},
        {QStringLiteral("DI01"), QStringLiteral("DISPENSA")},
        {QStringLiteral("CCO2"), QStringLiteral("MAT / SERV - CONVITE")},
        {QStringLiteral("TOM3"), QStringLiteral("MAT / SERV - TOMADA")},
        {QStringLiteral("DI02"), QStringLiteral("OBRA DISPENSA")},
        {QStringLiteral("CCO5"), QStringLiteral("OBRA CONVITE")},
        {QStringLiteral("TOM6"), QStringLiteral("OBRA TOMADA")},
        {QStringLiteral("CON7"), QStringLiteral("OBRA CONCORRENCIA")},
        {QStringLiteral("IN01"), QStringLiteral("INEXIGIBILIDADE")},
        {QStringLiteral("LEIL"), QStringLiteral("LEILÃO")},
    };
    const auto it = kNomes.find(modlic.trimmed());
    return it == kNomes.end() ? QString() : it->second;
}

// The exercise is MEXER of the first CADCLI row. A tender without DATAE is not returned, because
// comparing a null year is not true in SQL.
std::vector<LicitacaoEnvio> lerLicitacoesEnvio(db::Connection& conexao, bool soAnteriores) {
    // The status is text in the suite: compared as text.
    auto c = conexao.query(
        std::string("SELECT A.NUMLIC, A.PROCLIC, A.NUMPRO, A.ANO, A.MODLIC, A.ENVIOTCE, A.DATAE,"
                    " A.EMPRESA, TRIM(A.COMP), A.DISCR FROM CADLIC A"
                    " WHERE TRIM(A.COMP) IN ('0', '1', '2', '3') AND EXTRACT(YEAR FROM A.DATAE) ") +
        (soAnteriores ? "<" : "<=") +
        " (SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI) ORDER BY A.NUMLIC");
    std::vector<LicitacaoEnvio> r;
    while (c.next()) {
        LicitacaoEnvio l;
        l.NUMLIC = int(c.integer(0));
        l.PROCLIC = fromCp1252(c.text(1)).trimmed();
        l.NUMPRO = int(c.integer(2));
        l.ANO = int(c.integer(3));
        l.MODALIDADE = nomeModalidade(fromCp1252(c.text(4)));
        l.ENVIOTCE = fromCp1252(c.text(5)).trimmed();
        if (!c.isNull(6)) l.DATAE = c.date(6);
        l.EMPRESA = int(c.integer(7));
        // Of the four statuses the query admits, '3' is the homologated one; '0', '1' and '2' are
        // shown as in progress.
        l.SITUACAO =
            c.text(8) == "3" ? QStringLiteral("Homologada") : QStringLiteral("Em Andamento");
        l.DISCR = fromCp1252(c.text(9));
        r.push_back(std::move(l));
    }
    // The sort is done here because the modality name does not exist in the database result. Being
    // stable, it leaves ties in the NUMLIC order of the query.
    std::stable_sort(r.begin(), r.end(), [](const LicitacaoEnvio& a, const LicitacaoEnvio& b) {
        return std::tie(a.MODALIDADE, a.NUMPRO, a.ANO) < std::tie(b.MODALIDADE, b.NUMPRO, b.ANO);
    });
    return r;
}

// Process matches by prefix, year and number as a whole: "12" finds process "123/2024" but not
// tender number 123. The filled fields must all match.
bool atendeFiltro(const LicitacaoEnvio& l, const FiltroLicitacao& f) {
    const QString processo = f.processo.trimmed();
    const QString ano = f.ano.trimmed();
    const QString numero = f.numero.trimmed();
    if (!processo.isEmpty() && !l.PROCLIC.startsWith(processo, Qt::CaseInsensitive)) return false;
    if (!ano.isEmpty() && QString::number(l.ANO) != ano) return false;
    if (!f.modalidade.isEmpty() && l.MODALIDADE != f.modalidade) return false;
    if (!numero.isEmpty() && QString::number(l.NUMPRO) != numero) return false;
    return true;
}

// The set both removes repeated names and puts them in order.
QStringList modalidadesPresentes(const std::vector<LicitacaoEnvio>& linhas) {
    std::set<QString> nomes;
    for (const auto& l : linhas)
        if (!l.MODALIDADE.isEmpty()) nomes.insert(l.MODALIDADE);
    return QStringList(nomes.begin(), nomes.end());
}

// Any other mark, such as "03", is replaced by "00", and toggling again leaves it empty: the
// earlier month is not restored.
QString marcaAberturaAlternada(const QString& atual) {
    return atual.trimmed() == kMarcaAbertura ? QString() : kMarcaAbertura;
}

// Callers must tell the two empty outcomes apart: an empty string means no month, nullopt means a
// refused entry.
std::optional<QString> mesEnvio(const QString& digitado) {
    const QString t = digitado.trimmed();
    if (t.isEmpty()) return QString();
    bool ok = false;
    const int mes = t.toInt(&ok);
    // toInt also accepts a sign, so this loop refuses entries such as "+5".
    for (QChar ch : t)
        if (!ch.isDigit()) ok = false;
    if (!ok || mes < 1 || mes > 12) return std::nullopt;
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// An empty month is stored as NULL, not as empty text. The value is not checked here, so it must
// already have been normalised.
void gravarMesEnvio(db::Connection& conexao, int numlic, const QString& mes) {
    db::Transaction tx = conexao.begin();
    tx.execute("UPDATE CADLIC SET ENVIOTCE = ? WHERE NUMLIC = ?",
               {mes.isEmpty() ? db::Param(db::Null{}) : db::Param(mes.toStdString()),
                db::Param(std::int64_t{numlic})});
    tx.commit();
}

} // namespace kavro::licitacoes
