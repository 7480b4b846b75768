#pragma once
// Keyboard use of the windows: the tab order follows the reading order of the controls (top
// to bottom, then left to right, as laid out), and each field's caption carries an
// accelerator (Alt+letter) that moves to the field.

#include <QString>

class QApplication;
class QLabel;
class QWidget;

namespace kavro::ui {

// Orders Tab through the window's controls as they are laid out now.
void ordenarTabulacao(QWidget& janela);

// Every window of the application gets its order and its accelerators (completarAceleradores)
// when first shown; a caption renamed or shown later gets a free letter then
// (completarAceleradoresNovos).
void instalarOrdemDeTabulacao(QApplication& app);

// A field's caption: 'texto' marks its accelerator with "&" ("&Nome").
QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai = nullptr);

} // namespace kavro::ui
