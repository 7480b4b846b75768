#pragma once
// Texts a window shows cut: a check box or option whose caption is narrower than the caption
// (or pushed out of sight sideways, as in a scroll area that scrolls), a column title narrower
// than its section without the title as a tooltip, a label cut without a tooltip, a list whose
// chosen entry does not show whole. Each finding names the text.

#include <QStringList>

class QWidget;

namespace kavro::test {

// What is visible now; the other pages of a tabbed window are looked at in turn.
QStringList textosCortados(QWidget& janela);

} // namespace kavro::test
