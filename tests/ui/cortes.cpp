/*
 * Compares the room that widgets give their texts with the room those texts need, and returns one
 * line per shortfall with the text and both measures. textosCortados runs agora on the whole
 * window, then turns to the other enabled pages of its visible tab widgets and runs agora on
 * those; agora passes one list through four scans, which append to it. Sizes are read as they
 * stand, so the window must already be laid out.
 */
#include "tests/ui/cortes.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace kavro::test {
namespace {

// The width of 'w' left in sight by the widgets around it, up to its window.
int larguraVisivel(const QWidget& w) {
    // Both edges are kept in the coordinates of filho's parent and cut to that parent on the way
    // up. A box 100 wide at x = -30 in a viewport 50 wide has edges -30 and 70, cut to 0 and 50,
    // so 50 shows. At x = 60 the edges end as 60 and 50, and the final max turns -10 into 0.
    int esquerda = 0;
    int direita = w.width();
    const QWidget* filho = &w;
    for (const QWidget* pai = w.parentWidget(); pai && !filho->isWindow();
         filho = pai, pai = pai->parentWidget()) {
        esquerda += filho->x();
        direita += filho->x();
        esquerda = std::max(esquerda, 0);
        direita = std::min(direita, pai->width());
    }
    return std::max(0, direita - esquerda);
}

void caixas(QWidget& janela, QStringList& r) {
    for (auto* b : janela.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&janela) || b->text().isEmpty()) continue;
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
        // A box can have its full width and still run past the edge of a scroll area, so the
        // smaller of the two widths is compared.
        if (std::min(b->width(), larguraVisivel(*b)) < b->sizeHint().width())
            r << QStringLiteral("caixa \"%1\" %2 de %3")
                     .arg(b->text().simplified())
                     .arg(std::min(b->width(), larguraVisivel(*b)))
                     .arg(b->sizeHint().width());
    }
}

void rotulos(QWidget& janela, QStringList& r) {
    for (auto* l : janela.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&janela) || l->text().isEmpty() || !l->toolTip().isEmpty()) continue;
        // A wrapped label loses lines when it is too low, an unwrapped one loses its end when it
        // is too narrow, hence a different dimension for each.
        const bool cortado = l->wordWrap() ? l->height() < l->heightForWidth(l->width())
                                           : l->width() < l->sizeHint().width();
        if (cortado)
            r << QStringLiteral("rótulo \"%1\" %2x%3 de %4x%5")
                     .arg(l->text().simplified())
                     .arg(l->width())
                     .arg(l->height())
                     .arg(l->sizeHint().width())
                     .arg(l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height());
    }
}

void titulos(QWidget& janela, QStringList& r) {
    for (auto* h : janela.findChildren<QHeaderView*>()) {
        if (!h->isVisibleTo(&janela) || h->orientation() != Qt::Horizontal || !h->model()) continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
            const QString titulo = h->model()->headerData(i, Qt::Horizontal).toString();
            const bool dica =
                !h->model()->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty();
            if (!titulo.isEmpty() && !dica && h->sectionSize(i) < h->sectionSizeHint(i))
                r << QStringLiteral("título \"%1\" %2 de %3")
                         .arg(titulo.simplified())
                         .arg(h->sectionSize(i))
                         .arg(h->sectionSizeHint(i));
        }
    }
}

void listas(QWidget& janela, QStringList& r) {
    for (auto* c : janela.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&janela) || c->isEditable() || c->currentText().isEmpty()) continue;
        QStyleOptionComboBox opcao;
        opcao.initFrom(c);
        opcao.editable = false;
        // The style gives the area left for the text beside the frame and arrow, which c->width()
        // would include.
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                       QStyle::SC_ComboBoxEditField, c);
        const int texto = c->fontMetrics().horizontalAdvance(c->currentText());
        if (texto > campo.width())
            r << QStringLiteral("lista \"%1\" %2 de %3")
                     .arg(c->currentText().simplified())
                     .arg(campo.width())
                     .arg(texto);
    }
}

QStringList agora(QWidget& janela) {
    QStringList r;
    caixas(janela, r);
    rotulos(janela, r);
    titulos(janela, r);
    listas(janela, r);
    return r;
}

} // namespace

QStringList textosCortados(QWidget& janela) {
    QStringList r = agora(janela);
    for (auto* abas : janela.findChildren<QTabWidget*>()) {
        if (!abas->isVisibleTo(&janela)) continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i)) continue;
            abas->setCurrentIndex(i);
            for (const QString& achado : agora(*abas->widget(i)))
                if (!r.contains(achado)) r << achado;
        }
        abas->setCurrentIndex(atual);
    }
    // The contains test above covers the turned pages; equal findings within the first call to
    // agora are merged here.
    r.removeDuplicates();
    return r;
}

} // namespace kavro::test
