#include "shell/ui/aparencia.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace kavro::ui {

QColor corDeSelecao() {
    return {0xF7, 0xDE, 0x9C};
}

void aplicarAparencia(QApplication& app) {
    QPalette p = app.palette();
    // Inactive too: a list keeps its colour when the focus moves to a field of the window.
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::Highlight, corDeSelecao());
        p.setColor(grupo, QPalette::HighlightedText, Qt::black);
    }
    app.setPalette(p);
}

} // namespace kavro::ui
