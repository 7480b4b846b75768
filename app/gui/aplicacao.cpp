/*
 * Catches exceptions around event delivery, since Qt's event loop must not be unwound by them.
 */
#include "app/gui/aplicacao.h"

#include "shell/apperror.h"

namespace kavro::gui {

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
}

} // namespace kavro::gui
