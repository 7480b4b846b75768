#pragma once
// Keyboard reach of a window: the caption of every field, every option button and every
// button that carries words answers to Alt+letter, and no two captions shown together share
// the letter. Captions shown together: those of the window itself and of the page of a
// page control that is in front (pages behind it answer nothing).

#include <QStringList>

class QWidget;

namespace kavro::ui {

// Gives each caption without a letter a free one (a word's first letter first, then any
// other; letters and digits without accents only), and a field's caption its field as the
// one Alt+letter moves to. Captions that carry a letter keep it. A window laid inside another
// avoids the letters of the captions around it.
void completarAceleradores(QWidget& janela);

// Gives a letter to the captions that lost theirs since (a caption renamed or shown after the
// window was): completarAceleradores again, only when a caption that needs a letter has none
// and its present text was not already found without a free letter. Cheap when nothing
// changed. Answers whether it looked for letters.
bool completarAceleradoresNovos(QWidget& janela);

// What Alt+letter does not reach, or reaches twice, in the window as it stands now: one line
// per fault, naming the captions.
QStringList faltasDeAceleradores(QWidget& janela);

} // namespace kavro::ui
