#pragma once
// The browse and edit states of a data-entry window. Both walk every control of the window
// and set it as the suite's registry windows do. A control's "tag" property changes its part:
//   55 on an edit: a search box, usable while browsing and locked while editing;
//   99 on a multi-line edit: left alone;
//    2 on a grid: used while editing only; on a button: the reverse of other buttons;
//   55 on a grid: drawn in the window colour while browsing and cream while editing.
// Buttons named "BTNOK" or "BTNCANCEL" (any case) confirm and cancel: usable while editing.
// Labels and containers are left alone. A locked field, list or check box keeps its text
// readable (the colour it has while editing).

class QWidget;

namespace kavro::ui {

inline constexpr const char* kTag = "tag";

void Modo_Consulta(QWidget& janela);
void Modo_Edicao(QWidget& janela);

} // namespace kavro::ui
