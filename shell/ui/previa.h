#pragma once
// The print preview of the program's reports: A4, opened at the page's width so the text
// can be read at once (Qt's preview opens showing a whole page, too small to read).

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace kavro::ui {

// A preview window over 'impressora' that draws with 'desenhar'; the caller runs exec().
std::unique_ptr<QPrintPreviewDialog> criarPrevia(QPrinter& impressora, const QString& titulo,
                                                 std::function<void(QPrinter*)> desenhar,
                                                 QWidget* dono);

// Shows the preview modally.
void mostrarPrevia(const QString& titulo, std::function<void(QPrinter*)> desenhar, QWidget* dono);

} // namespace kavro::ui
