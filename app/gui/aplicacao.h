#pragma once
// The desktop application: an error that escapes a window's event handler is shown by the
// error presentation instead of ending the program.

#include <QApplication>

namespace kavro::gui {

class Aplicacao : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kavro::gui
