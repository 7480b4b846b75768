#pragma once
// The size a window opens with: the one it was laid out for, within the room the screen it
// opens on leaves it (a 1024x768 screen gets a smaller window, and its grids and lists take
// what is left; they scroll inside the window, never the window off the screen).

#include <QSize>

class QWidget;

namespace kavro::ui {

// The room for a window on its screen: the screen less the task bar, less the window's own
// frame and title bar.
QSize salaNaTela(const QWidget& janela);

// Resizes 'janela' to 'desejado', within its room on the screen.
void redimensionarNaTela(QWidget& janela, QSize desejado);

} // namespace kavro::ui
