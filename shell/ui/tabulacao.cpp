#include "shell/ui/tabulacao.h"

#include "shell/ui/aceleradores.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace kavro::ui {
namespace {

constexpr const char* kOrdenada = "kavroTabulacaoOrdenada";

// Controls that take focus on their own (not the inner edit of a list or a date box).
bool recebeTab(const QWidget* w, const QWidget& janela) {
    if (!(w->focusPolicy() & Qt::TabFocus) || w->isWindow() || w->window() != janela.window())
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &janela; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return false;
    return true;
}

class OrdemDeTabulacao : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() == QEvent::Show && alvo->isWidgetType()) {
            auto* w = static_cast<QWidget*>(alvo);
            // The program's own windows; Qt's boxes and choosers keep their order.
            const bool nossa =
                QLatin1String(w->metaObject()->className()).startsWith(QLatin1String("kavro::"));
            if (nossa && w->isWindow() && !w->property(kOrdenada).toBool()) {
                w->setProperty(kOrdenada, true);
                ordenarTabulacao(*w);
                completarAceleradores(*w);
            }
        } else if (e->type() == QEvent::LayoutRequest && alvo->isWidgetType()) {
            // A caption renamed (or shown) in a window already on screen asks its parent for a
            // new layout: it gets a free letter again.
            QWidget* janela = static_cast<QWidget*>(alvo)->window();
            if (janela->property(kOrdenada).toBool()) completarAceleradoresNovos(*janela);
        }
        return false;
    }
};

} // namespace

void ordenarTabulacao(QWidget& janela) {
    if (janela.layout()) janela.layout()->activate();
    struct Controle {
        QWidget* w;
        QRect r;
    };
    std::vector<Controle> controles;
    std::vector<QWidget*> candidatos;
    for (QWidget* w : janela.findChildren<QWidget*>())
        if (recebeTab(w, janela)) candidatos.push_back(w);
    // Only controls that hold no other tab stop: Qt moves a container (a page control) with
    // everything after it in the focus chain, and moving one of its own fields after it then
    // leaves widgets out of the chain that still point into it; freeing them later breaks
    // the main window's chain (and Qt crashes on the next inner window).
    for (QWidget* w : candidatos) {
        const bool contem =
            w->focusProxy() && w->isAncestorOf(w->focusProxy()) &&
            std::any_of(candidatos.begin(), candidatos.end(), [w](const QWidget* c) {
                return c != w->focusProxy() && w->isAncestorOf(c);
            });
        if (!contem) controles.push_back({w, QRect(w->mapTo(&janela, QPoint(0, 0)), w->size())});
    }
    // Rows first: controls whose middles lie within a few pixels share a row.
    std::stable_sort(controles.begin(), controles.end(), [](const Controle& a, const Controle& b) {
        return a.r.center().y() < b.r.center().y();
    });
    constexpr int kTolerancia = 10;
    for (std::size_t inicio = 0; inicio < controles.size();) {
        std::size_t fim = inicio + 1;
        while (fim < controles.size() &&
               controles[fim].r.center().y() - controles[inicio].r.center().y() <= kTolerancia)
            ++fim;
        std::stable_sort(controles.begin() + static_cast<std::ptrdiff_t>(inicio),
                         controles.begin() + static_cast<std::ptrdiff_t>(fim),
                         [](const Controle& a, const Controle& b) { return a.r.x() < b.r.x(); });
        inicio = fim;
    }
    for (std::size_t i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(controles[i - 1].w, controles[i].w);
}

void instalarOrdemDeTabulacao(QApplication& app) {
    app.installEventFilter(new OrdemDeTabulacao(&app));
}

QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

} // namespace kavro::ui
