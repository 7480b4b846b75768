/*
 * Trims a caption line by line, not as a whole, so a two-line caption also loses the blanks around
 * its line break.
 */
#include "shell/ui/legenda.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace kavro::ui {

QString legendaExibida(const QString& legenda) {
    QStringList linhas = legenda.split('\n');
    for (QString& l : linhas)
        l = l.trimmed();
    return linhas.join('\n');
}

QString legendaDe(const QWidget& controle) {
    return controle.property(kLegenda).toString();
}

} // namespace kavro::ui
