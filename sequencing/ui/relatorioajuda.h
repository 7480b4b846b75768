#pragma once
// The updater's printed notes (its help text, the payment-split findings): a title and
// lines of text, previewed on screen from where the user may print them.

#include <QString>
#include <QStringList>

#include <memory>

class QTextDocument;
class QWidget;

namespace kavro::seq::ui {

// The page: the title in bold, then one paragraph per line (empty lines kept).
std::unique_ptr<QTextDocument> documentoRelatorio(const QString& titulo, const QStringList& linhas);

// Shows the print preview of that page (modal).
void visualizarRelatorio(const QString& titulo, const QStringList& linhas, QWidget* parent);

} // namespace kavro::seq::ui
