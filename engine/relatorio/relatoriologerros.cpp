/*
 * Builds the error log as HTML and paints it page by page. emOrdem sorts the findings,
 * htmlLogErros groups them into tables, and imprimirLogErros lays the result out in a text
 * document whose page is exactly the body area, then draws one slice of it per page between a
 * header and a footer. The summary is a second document whose pages follow, except when the log is
 * empty and it becomes the body of the first. salvarPdfLogErros sends the same drawing to a PDF
 * writer.
 */
#include "engine/relatorio/relatoriologerros.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <map>

namespace kavro::engine {
namespace {

QString html(const QString& texto) {
    // Escaping comes first, or the line break tags added below would be escaped too.
    QString t = texto.toHtmlEscaped();
    // The pair is replaced before the single characters, so that a Windows line end gives one
    // break and not two.
    t.replace("\r\n", "<br/>");
    t.replace('\r', "<br/>");
    t.replace('\n', "<br/>");
    return t;
}

// Rows in report order: files in the order first found, then position, then description
// in the order first found; rows that tie keep their own order.
std::vector<const ErroLog*> emOrdem(const LogErros& log) {
    std::map<QString, int> ordemArquivo, ordemDescricao;
    std::vector<const ErroLog*> linhas;
    for (const auto& e : log.linhas()) {
        // try_emplace leaves a known name alone, so the first distinct file gets 0, the next 1,
        // and a repeated one keeps its number.
        ordemArquivo.try_emplace(e.ARQUIVO, int(ordemArquivo.size()));
        ordemDescricao.try_emplace(e.DESCRICAO, int(ordemDescricao.size()));
        // The result points at the log's own rows, so the log must stay unchanged while it is in
        // use.
        linhas.push_back(&e);
    }
    std::stable_sort(linhas.begin(), linhas.end(), [&](const ErroLog* a, const ErroLog* b) {
        // Every file and description was numbered in the loop above, so these lookups never
        // insert.
        const int fa = ordemArquivo[a->ARQUIVO], fb = ordemArquivo[b->ARQUIVO];
        if (fa != fb) return fa < fb;
        if (a->LINHA != b->LINHA) return a->LINHA < b->LINHA;
        return ordemDescricao[a->DESCRICAO] < ordemDescricao[b->DESCRICAO];
    });
    return linhas;
}

constexpr double kMilimetro = 1.0 / 25.4; // inches

} // namespace

QString htmlResumo(const ResumoRemessa& resumo) {
    // A fragment without html or body tags, so that it can be embedded in either document. The
    // month is padded to two digits: month 3 of 2024 reads 03/2024.
    QString h =
        "<p style=\"margin-top:0; margin-bottom:4px; font-size:11pt\"><b>Resumo da última "
        "remessa gerada</b></p><p style=\"margin-top:0\">Remessa: " +
        html(resumo.remessa) + "<br/>Entidade: " + html(resumo.entidade) + "<br/>Mês: " +
        QStringLiteral("%1/%2").arg(resumo.mes, 2, 10, QLatin1Char('0')).arg(resumo.exercicio) +
        "<br/>Gerada em: " + resumo.geradaEm.toString("dd/MM/yyyy HH:mm:ss") + "</p>" +
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-size:6pt\">"
        "<tr style=\"background-color:#e0e0e0\"><td><b>Arquivo</b></td><td><b>Situação</b>"
        "</td><td align=\"right\"><b>Linhas</b></td><td align=\"right\"><b>Bytes</b></td>"
        "<td><b>SHA-256</b></td></tr>";
    // A file without a byte count gets an empty cell, which keeps it apart from a file of 0 bytes.
    for (const auto& a : resumo.arquivos)
        h += "<tr><td>" + html(a.arquivo) + "</td><td>" + html(a.situacao) +
             "</td><td align=\"right\">" + QString::number(a.linhas) + "</td><td align=\"right\">" +
             (a.bytes ? QString::number(*a.bytes) : QString()) +
             "</td><td style=\"font-family:monospace\">" + QString::fromLatin1(a.sha256) +
             "</td></tr>";
    return h + "</table>";
}

QString htmlLogErros(const LogErros& log, const ResumoRemessa* resumo) {
    QString h = "<html><body style=\"font-size:8pt\">";
    const QString tabela =
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top:0\">";
    // Null until the first row is written, which also means that no table is open yet.
    const ErroLog* anterior = nullptr;
    for (const ErroLog* e : emOrdem(log)) {
        const bool novoArquivo = !anterior || anterior->ARQUIVO != e->ARQUIVO;
        // A new file always starts a new line heading, even when its first position equals the
        // last one of the file before.
        const bool novaLinha = novoArquivo || anterior->LINHA != e->LINHA;
        if (novoArquivo) {
            if (anterior) h += "</table>";
            h += "<p style=\"margin-top:8px; margin-bottom:2px; font-size:10pt\"><b>Arquivo: " +
                 html(e->ARQUIVO) + "</b></p>" + tabela +
                 "<tr><td width=\"50%\" style=\"background-color:#e0e0e0\"><b>Descrição do "
                 "Erro:</b></td><td width=\"50%\" style=\"background-color:#e0e0e0\"><b>Como "
                 "Resolver:</b></td></tr>";
        }
        if (novaLinha)
            h += "<tr><td colspan=\"2\" style=\"padding-top:4px\"><b>Linha: " +
                 QString::number(e->LINHA) + "</b></td></tr>";
        h += "<tr><td width=\"50%\" valign=\"top\">" + html(e->DESCRICAO) +
             "</td><td width=\"50%\" valign=\"top\">" + html(e->RESOLVER) + "</td></tr>";
        anterior = e;
    }
    if (anterior) h += "</table>";
    // The summary starts a page of its own after the findings.
    if (resumo && !anterior) h += htmlResumo(*resumo);
    return h + "</body></html>";
}

void imprimirLogErros(QPagedPaintDevice& dispositivo, const LogErros& log,
                      const DadosCliente& cliente, const QDateTime& impressao,
                      const ResumoRemessa* resumo) {
    // Page size and margins are set before anything is measured, because the layout below depends
    // on the device's width and height.
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter p;
    // When painting cannot start, the function returns without drawing or reporting anything.
    if (!p.begin(&dispositivo)) return;

    const double dpi = dispositivo.logicalDpiY();
    // Device units per millimetre: at 300 dpi this is 300 / 25.4, about 11.8, so the 30 mm header
    // takes about 354 units.
    const double mm = dpi * kMilimetro;
    const QRectF pagina(0, 0, dispositivo.width(), dispositivo.height());
    const double alturaCabecalho = 30 * mm, alturaRodape = 8 * mm;
    const QRectF corpo(0, alturaCabecalho, pagina.width(),
                       pagina.height() - alturaCabecalho - alturaRodape);

    QFont base;
    base.setPointSizeF(8);
    auto documento = [&](QTextDocument& doc, const QString& html) {
        // Makes the layout measure text at the device's resolution; with screen metrics the text
        // would come out at the wrong size on a 300 dpi page.
        doc.documentLayout()->setPaintDevice(&dispositivo);
        doc.setDocumentMargin(0);
        doc.setDefaultFont(base);
        doc.setHtml(html);
        // Pages as tall as the body make page k start at k times the body height, which the
        // drawing loop relies on.
        doc.setPageSize(corpo.size());
    };
    // The findings, then the last run's summary on pages of its own.
    QTextDocument doc, docResumo;
    documento(doc, htmlLogErros(log, log.vazio() ? resumo : nullptr));
    // At least one page is counted, so the header and footer appear even with nothing to list.
    const int paginasLog = std::max(1, doc.pageCount());
    int paginas = paginasLog;
    if (resumo && !log.vazio()) {
        documento(docResumo, QStringLiteral("<html><body style=\"font-size:8pt\">") +
                                 htmlResumo(*resumo) + QStringLiteral("</body></html>"));
        paginas += std::max(1, docResumo.pageCount());
    }

    // The generation time comes from the first row as logged, not as sorted, and is blank for an
    // empty log.
    const ErroLog* primeira = log.vazio() ? nullptr : &log.linhas().front();
    const QString geracao =
        primeira ? primeira->DATA.toString("dd/MM/yyyy") + " " + primeira->HORA.toString("HH:mm:ss")
                 : QString();

    // Sets the painter's font and also returns its line height on this device, which the callers
    // use to move down the page.
    auto fonte = [&](double pontos, bool negrito) {
        QFont f = base;
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        p.setFont(f);
        return QFontMetricsF(f, &dispositivo).height();
    };

    for (int n = 0; n < paginas; ++n) {
        // begin already opened the first page, so only the later ones need a new one.
        if (n > 0) dispositivo.newPage();
        // Page header.
        double y = 0;
        double h = fonte(11, true);
        p.drawText(QRectF(0, y, pagina.width() * 0.75, h), Qt::AlignLeft, cliente.nome);
        // The returned height is ignored on purpose of the layout: the page number shares the row
        // of the client's name, whose taller h sets the next y.
        fonte(9, false);
        p.drawText(QRectF(pagina.width() * 0.75, y, pagina.width() * 0.25, h), Qt::AlignRight,
                   "Página: " + QString::number(n + 1));
        y += h;
        h = fonte(9, false);
        p.drawText(QRectF(0, y, pagina.width(), h), Qt::AlignLeft, cliente.endereco);
        y += h;
        p.drawText(QRectF(0, y, pagina.width(), h), Qt::AlignLeft, "CNPJ: " + cliente.cnpj);
        y += h + 1 * mm;
        h = fonte(13, true);
        p.drawText(QRectF(0, y, pagina.width(), h), Qt::AlignHCenter, kTituloLogErros);
        y += h;
        h = fonte(8, false);
        p.drawText(QRectF(0, y, pagina.width(), h), Qt::AlignRight,
                   "DATA/HORA DA GERAÇÃO: " + geracao);
        y += h + 1 * mm;
        p.drawLine(QPointF(0, y), QPointF(pagina.width(), y));

        // Body: this page's slice of its document.
        QTextDocument& atual = n < paginasLog ? doc : docResumo;
        // Restarts the count for the summary: with 3 pages of findings, page index 3 is slice 0 of
        // docResumo.
        const int k = n < paginasLog ? n : n - paginasLog;
        p.save();
        p.translate(corpo.topLeft());
        // The clip is set before the second shift, so it stays on the body area and hides the
        // parts of neighbouring slices.
        p.setClipRect(QRectF(QPointF(0, 0), corpo.size()));
        // Moves the document up by k body heights, which brings slice k to the top of the body;
        // drawContents then takes its rectangle in document coordinates.
        p.translate(0, -k * corpo.height());
        atual.drawContents(&p, QRectF(0, k * corpo.height(), corpo.width(), corpo.height()));
        // Drops the clip and both shifts, without which the footer would be misplaced and cut off.
        p.restore();

        // Page footer.
        h = fonte(7, false);
        const double yr = pagina.height() - h;
        p.drawLine(QPointF(0, yr - 0.5 * mm), QPointF(pagina.width(), yr - 0.5 * mm));
        p.drawText(QRectF(0, yr, pagina.width(), h), Qt::AlignLeft,
                   "Data: " + impressao.toString("dd/MM/yyyy") +
                       "    Hora: " + impressao.toString("HH:mm:ss"));
    }
    p.end();
}

bool salvarPdfLogErros(const QString& caminho, const LogErros& log, const DadosCliente& cliente,
                       const QDateTime& impressao, const ResumoRemessa* resumo) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    {
        // The writer lives in its own block so that it is gone before the file is closed.
        QPdfWriter pdf(&arquivo);
        pdf.setResolution(300);
        pdf.setTitle(kTituloLogErros);
        pdf.setCreator(QStringLiteral("Kavro"));
        imprimirLogErros(pdf, log, cliente, impressao, resumo);
    }
    arquivo.close();
    // imprimirLogErros returns no status, so the file itself is checked: a write error or an empty
    // file counts as failure.
    return arquivo.error() == QFileDevice::NoError && arquivo.size() > 0;
}

} // namespace kavro::engine
