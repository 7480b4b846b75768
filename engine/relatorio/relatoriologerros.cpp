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
    QString t = texto.toHtmlEscaped();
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
        ordemArquivo.try_emplace(e.ARQUIVO, int(ordemArquivo.size()));
        ordemDescricao.try_emplace(e.DESCRICAO, int(ordemDescricao.size()));
        linhas.push_back(&e);
    }
    std::stable_sort(linhas.begin(), linhas.end(), [&](const ErroLog* a, const ErroLog* b) {
        const int fa = ordemArquivo[a->ARQUIVO], fb = ordemArquivo[b->ARQUIVO];
        if (fa != fb) return fa < fb;
        if (a->LINHA != b->LINHA) return a->LINHA < b->LINHA;
        return ordemDescricao[a->DESCRICAO] < ordemDescricao[b->DESCRICAO];
    });
    return linhas;
}

constexpr double kMilimetro = 1.0 / 25.4; // inches

} // namespace

QString htmlLogErros(const LogErros& log) {
    QString h = "<html><body style=\"font-size:8pt\">";
    const QString tabela =
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top:0\">";
    const ErroLog* anterior = nullptr;
    for (const ErroLog* e : emOrdem(log)) {
        const bool novoArquivo = !anterior || anterior->ARQUIVO != e->ARQUIVO;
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
    return h + "</body></html>";
}

void imprimirLogErros(QPagedPaintDevice& dispositivo, const LogErros& log,
                      const DadosCliente& cliente, const QDateTime& impressao) {
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&dispositivo)) return;

    const double dpi = dispositivo.logicalDpiY();
    const double mm = dpi * kMilimetro;
    const QRectF pagina(0, 0, dispositivo.width(), dispositivo.height());
    const double alturaCabecalho = 30 * mm, alturaRodape = 8 * mm;
    const QRectF corpo(0, alturaCabecalho, pagina.width(),
                       pagina.height() - alturaCabecalho - alturaRodape);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&dispositivo);
    doc.setDocumentMargin(0);
    QFont base = doc.defaultFont();
    base.setPointSizeF(8);
    doc.setDefaultFont(base);
    doc.setHtml(htmlLogErros(log));
    doc.setPageSize(corpo.size());
    const int paginas = std::max(1, doc.pageCount());

    const ErroLog* primeira = log.vazio() ? nullptr : &log.linhas().front();
    const QString geracao =
        primeira ? primeira->DATA.toString("dd/MM/yyyy") + " " + primeira->HORA.toString("HH:mm:ss")
                 : QString();

    auto fonte = [&](double pontos, bool negrito) {
        QFont f = base;
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        p.setFont(f);
        return QFontMetricsF(f, &dispositivo).height();
    };

    for (int n = 0; n < paginas; ++n) {
        if (n > 0) dispositivo.newPage();
        // Page header.
        double y = 0;
        double h = fonte(11, true);
        p.drawText(QRectF(0, y, pagina.width() * 0.75, h), Qt::AlignLeft, cliente.nome);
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

        // Body: this page's slice of the document.
        p.save();
        p.translate(corpo.topLeft());
        p.setClipRect(QRectF(QPointF(0, 0), corpo.size()));
        p.translate(0, -n * corpo.height());
        doc.drawContents(&p, QRectF(0, n * corpo.height(), corpo.width(), corpo.height()));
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
                       const QDateTime& impressao) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&arquivo);
        pdf.setResolution(300);
        pdf.setTitle(kTituloLogErros);
        pdf.setCreator(QStringLiteral("Kavro"));
        imprimirLogErros(pdf, log, cliente, impressao);
    }
    arquivo.close();
    return arquivo.error() == QFileDevice::NoError && arquivo.size() > 0;
}

} // namespace kavro::engine
