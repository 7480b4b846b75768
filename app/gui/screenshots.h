#pragma once
// "--screenshot DIR": pictures of the main window and of the generator window before and
// after a run, taken without anyone at the screen (QT_QPA_PLATFORM=offscreen serves).

#include <QString>

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::gui {

// Answers the program's exit code.
int fotografar(TFrmPrincipalKAVRO& principal, TDM& dm, const QString& pasta);

} // namespace kavro::gui
