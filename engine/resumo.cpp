/*
 * Measures the files a run left on disk, turns the result into a pipe-separated Windows-1252 text
 * and parses that text back. montarResumo fills a ResumoRemessa, gravarResumo writes the bytes
 * that textoResumo makes of it, and lerResumo rebuilds the structure from the file. Writer and
 * reader share the title, the column header and the date format, but each spells out labels such
 * as "Entidade" itself, so a label must change in both places.
 */
#include "engine/resumo.h"

#include "engine/tdmgerar.h"
#include "shell/cp1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kavro::engine {
namespace {

// lerResumo compares the title and the column header exactly: changing either makes it reject the
// summaries already on disk.
const QString kTitulo = QStringLiteral("RESUMO DA REMESSA AO TCE (SIM-AM)");
const QString kCabecalho = QStringLiteral("Arquivo|Situação|Linhas|Bytes|SHA-256");
// Whole seconds and no time zone, so a date read back has lost its milliseconds.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// The first matching line wins, so the head's labels come before any file row. A missing label
// gives an empty text, which toInt later turns into 0.
QString valorDoRotulo(const QStringList& linhas, const QString& rotulo) {
    const QString prefixo = rotulo + QStringLiteral(": ");
    for (const QString& l : linhas)
        if (l.startsWith(prefixo)) return l.mid(prefixo.size());
    return {};
}

} // namespace

// The pointer goes into 'arquivos' and is valid only until that vector changes.
const ArquivoResumo* ResumoRemessa::encontrar(const QString& arquivo) const {
    for (const auto& a : arquivos)
        if (a.arquivo.compare(arquivo, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

QString descricaoRemessa(catalogo::TipoRemessa tipo) {
    switch (tipo) {
    case catalogo::TipoRemessa::Mensal:
        return QStringLiteral("Mensal");
    case catalogo::TipoRemessa::Abertura:
        return QStringLiteral("Abertura de Exercício");
    case catalogo::TipoRemessa::Encerramento:
        return QStringLiteral("Encerramento de Exercício");
    case catalogo::TipoRemessa::Reenvio:
        return QStringLiteral("Reenvio de Licitação");
    }
    return {};
}

QByteArray sha256Arquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The device is read to its end here. An existing file of zero bytes still yields a full hash,
    // so an empty result means a failed read.
    if (!hash.addData(&f)) return {};
    return hash.result().toHex();
}

ResumoRemessa montarResumo(const QString& remessa, const ContextoRemessa& contexto,
                           const std::vector<ResultadoArquivo>& resultados, const QString& pasta,
                           const QDateTime& geradaEm) {
    ResumoRemessa r;
    r.remessa = remessa;
    r.entidade = QString::fromStdString(contexto.empresaTexto()) +
                 QStringLiteral(" - código TCE ") + QString::fromStdString(contexto.entidade);
    r.exercicio = contexto.exercicio;
    r.mes = contexto.mes;
    r.geradaEm = geradaEm;
    for (const auto& f : resultados) {
        ArquivoResumo a;
        a.arquivo = f.ARQUIVO;
        a.situacao = descricaoStatus(f.STATUS);
        a.linhas = f.LINHAS;
        const QFileInfo info(QDir(pasta).filePath(f.ARQUIVO));
        // A file with the not-implemented status gets neither size nor hash, even if one of that
        // name is in the folder.
        if (f.STATUS != kNaoImplementado && info.exists()) {
            a.bytes = info.size();
            a.sha256 = sha256Arquivo(info.filePath());
        }
        r.arquivos.push_back(std::move(a));
    }
    return r;
}

QByteArray textoResumo(const ResumoRemessa& resumo) {
    QStringList l;
    l << kTitulo << QStringLiteral("Remessa: ") + resumo.remessa
      << QStringLiteral("Entidade: ") + resumo.entidade
      << QStringLiteral("Exercício: ") + QString::number(resumo.exercicio)
      << QStringLiteral("Mês: %1").arg(resumo.mes, 2, 10, QLatin1Char('0'))
      << QStringLiteral("Gerada em: ") + resumo.geradaEm.toString(kFormatoData) << QString()
      << kCabecalho;
    long long linhas = 0, bytes = 0;
    for (const auto& a : resumo.arquivos) {
        // The five texts are replaced in a single pass, so a "%1" inside one of them is not
        // expanded again. An empty bytes column means no file, unlike "0". The texts must not hold
        // '|', because the reader accepts exactly five columns.
        l << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(a.arquivo, a.situacao, QString::number(a.linhas),
                      a.bytes ? QString::number(*a.bytes) : QString(),
                      QString::fromLatin1(a.sha256));
        linhas += a.linhas;
        bytes += a.bytes.value_or(0);
    }
    // The blank line ends the table for lerResumo, and the total is never read back. Files of 10
    // and 5 lines, with 300 bytes and no size, give 2 files, 15 lines and 300 bytes.
    l << QString()
      << QStringLiteral("Total: %1 arquivo(s), %2 linha(s), %3 byte(s)")
             .arg(resumo.arquivos.size())
             .arg(linhas)
             .arg(bytes);
    std::string texto = toCp1252(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return QByteArray(texto.data(), static_cast<qsizetype>(texto.size()));
}

bool gravarResumo(const QString& pasta, const ResumoRemessa& resumo) {
    // Written whole or not at all: a half summary would accuse good files of being edited.
    QSaveFile f(QDir(pasta).filePath(QString::fromLatin1(kArquivoResumo)));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray texto = textoResumo(resumo);
    if (f.write(texto) != texto.size()) {
        f.cancelWriting();
        return false;
    }
    // Until the commit, an earlier summary stays in place under the final name.
    return f.commit();
}

std::optional<ResumoRemessa> lerResumo(const QString& pasta) {
    QFile f(QDir(pasta).filePath(QString::fromLatin1(kArquivoResumo)));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bruto = f.readAll();
    const QStringList linhas =
        fromCp1252(std::string_view(bruto.constData(), static_cast<std::size_t>(bruto.size())))
            .split(QStringLiteral("\r\n"));
    // Splitting an empty text still gives one empty line, so an empty file is refused by the title
    // check.
    if (linhas.isEmpty() || linhas.first() != kTitulo) return std::nullopt;
    ResumoRemessa r;
    r.remessa = valorDoRotulo(linhas, QStringLiteral("Remessa"));
    r.entidade = valorDoRotulo(linhas, QStringLiteral("Entidade"));
    // Head fields are not validated: an unreadable number becomes 0 and an unreadable date an
    // invalid QDateTime, while the summary is still returned.
    r.exercicio = valorDoRotulo(linhas, QStringLiteral("Exercício")).toInt();
    r.mes = valorDoRotulo(linhas, QStringLiteral("Mês")).toInt();
    r.geradaEm =
        QDateTime::fromString(valorDoRotulo(linhas, QStringLiteral("Gerada em")), kFormatoData);
    const qsizetype inicio = linhas.indexOf(kCabecalho);
    if (inicio < 0) return std::nullopt;
    for (qsizetype i = inicio + 1; i < linhas.size() && !linhas[i].isEmpty(); ++i) {
        const QStringList c = linhas[i].split(QLatin1Char('|'));
        // One malformed row rejects the whole summary instead of returning a partial list.
        if (c.size() != 5) return std::nullopt;
        ArquivoResumo a;
        a.arquivo = c[0];
        a.situacao = c[1];
        a.linhas = c[2].toLongLong();
        // Keeps "no file" (nullopt) apart from a file of 0 bytes.
        if (!c[3].isEmpty()) a.bytes = c[3].toLongLong();
        a.sha256 = c[4].toLatin1();
        r.arquivos.push_back(std::move(a));
    }
    return r;
}

} // namespace kavro::engine
