#pragma once
// The program's look shared by every window: one selection colour (the suite's light orange
// under black text) for grids, lists, menus and selected text. Windows whose selection the
// court's suite draws in another colour set their own.

class QApplication;
class QColor;

namespace kavro::ui {

QColor corDeSelecao();

void aplicarAparencia(QApplication& app);

} // namespace kavro::ui
