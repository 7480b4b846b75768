#pragma once
// Pictures of windows as the user sees them, for the program's screenshots and its checks:
// under an X server, the pixels the server holds for the window (a window the program never
// painted comes out black); elsewhere, the window's own drawing.

#include <QPixmap>

class QMessageBox;
class QWidget;

namespace kavro::ui {

// Waits a moment for the window to be drawn, then pictures it.
QPixmap retrato(QWidget& janela);

// The message box on screen now, if any.
QMessageBox* caixaVisivel();

} // namespace kavro::ui
