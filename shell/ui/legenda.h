#pragma once
// Captions as the screen shows them. The suite's captions carry leading and trailing blanks
// (its buttons were laid out by padding); shown as they are, the texts sit off-centre. The
// caption itself is kept in the control's "legenda" property, by which the program finds it.

#include <QString>

class QWidget;

namespace kavro::ui {

inline constexpr const char* kLegenda = "legenda";

// Each line without its outer blanks.
QString legendaExibida(const QString& legenda);

// The caption a control was given (its "legenda" property).
QString legendaDe(const QWidget& controle);

} // namespace kavro::ui
