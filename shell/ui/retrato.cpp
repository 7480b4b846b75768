/*
 * Pictures a window once the event loop has run for 200 ms, and finds a message box on screen.
 */
#include "shell/ui/retrato.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace kavro::ui {

QPixmap retrato(QWidget& janela) {
    QEventLoop espera;
    QTimer::singleShot(200, &espera, &QEventLoop::quit);
    // Events are still handled during this wait, so pending paints go through; a plain sleep would
    // hold them back.
    espera.exec();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && janela.screen())
        return janela.screen()->grabWindow(janela.winId());
    return janela.grab();
}

QMessageBox* caixaVisivel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) return caixa;
    return nullptr;
}

} // namespace kavro::ui
