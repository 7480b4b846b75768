#pragma once
// What a window test does as the clerk would: find a button of the main window's court bar
// by its caption, and act on the next modal window that shows up.

#include "shell/ui/frmprincipal.h"
#include "shell/ui/legenda.h"

#include <QApplication>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include <functional>

namespace kavro::test {

inline QToolButton* botaoDe(TFrmPrincipalKAVRO& principal, const QString& legenda) {
    for (auto* b : principal.barraSimAm()->findChildren<QToolButton*>())
        if (kavro::ui::legendaDe(*b) == legenda) return b;
    return nullptr;
}

// Runs 'agir' on the next modal window that shows up, then closes it if still open.
inline void naProximaModal(std::function<void(QWidget*)> agir) {
    auto* vigia = new QTimer;
    vigia->setInterval(5);
    QObject::connect(vigia, &QTimer::timeout, [vigia, agir] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela || !janela->isVisible()) return;
        vigia->stop();
        vigia->deleteLater();
        agir(janela);
        if (janela->isVisible()) janela->close();
    });
    vigia->start();
}

} // namespace kavro::test
