/*
 * Builds a text document from a title and lines and hands it to the print preview.
 */
#include "sequencing/ui/relatorioajuda.h"

#include "shell/ui/previa.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

namespace kavro::seq::ui {

std::unique_ptr<QTextDocument> documentoRelatorio(const QString& titulo,
                                                  const QStringList& linhas) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setMetaInformation(QTextDocument::DocumentTitle, titulo);
    QTextCursor c(doc.get());
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    negrito.setFontPointSize(12);
    // The title fills the document's first block and each line then opens a new one, so an empty
    // line stays as an empty paragraph.
    c.insertText(titulo, negrito);
    QTextCharFormat normal;
    normal.setFontPointSize(10);
    QTextBlockFormat preservado; // the notes indent with blanks
    preservado.setNonBreakableLines(true);
    for (const QString& linha : linhas) {
        c.insertBlock(preservado, normal);
        c.insertText(linha, normal);
    }
    return doc;
}

void visualizarRelatorio(const QString& titulo, const QStringList& linhas, QWidget* parent) {
    const auto doc = documentoRelatorio(titulo, linhas);
    // The callback refers to the local 'doc', which works because the preview is modal and returns
    // before 'doc' is destroyed.
    kavro::ui::mostrarPrevia(
        titulo, [&doc](QPrinter* p) { doc->print(p); }, parent);
}

} // namespace kavro::seq::ui
