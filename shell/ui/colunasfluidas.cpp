/*
 * Lays boxes out in a grid whose column count follows the width. A new box goes in under the
 * current count, and a resize recounts the columns that fit, rearranging the grid only when that
 * number changes. Both paths end in redistribuir, which keeps the boxes in the order they were
 * added.
 */
#include "shell/ui/colunasfluidas.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

namespace kavro::ui {

ColunasFluidas::ColunasFluidas(QWidget* pai) : QWidget(pai), grade_(new QGridLayout(this)) {
    grade_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void ColunasFluidas::adicionar(QWidget* caixa) {
    caixas_.push_back(caixa);
    redistribuir(colunas_);
}

int ColunasFluidas::larguraColuna() const {
    int largura = 0;
    for (const QWidget* c : caixas_)
        if (!c->isHidden()) largura = std::max(largura, c->sizeHint().width());
    return largura;
}

QSize ColunasFluidas::minimumSizeHint() const {
    const QMargins m = grade_->contentsMargins();
    // The height of the present columns: the area scrolls to it.
    return {larguraColuna() + m.left() + m.right(), grade_->minimumSize().height()};
}

QSize ColunasFluidas::sizeHint() const {
    return grade_->sizeHint();
}

void ColunasFluidas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const QMargins m = grade_->contentsMargins();
    const int coluna = std::max(1, larguraColuna());
    const int espaco = std::max(0, grade_->horizontalSpacing());
    // The last column has no gap after it, so one gap is added before dividing: 620 free pixels,
    // boxes of 200 and a gap of 10 give 630 / 210 = 3.
    const int livre = e->size().width() - m.left() - m.right() + espaco;
    const int cabem = std::max(1, livre / (coluna + espaco));
    if (cabem != colunas_) redistribuir(cabem);
}

void ColunasFluidas::redistribuir(int colunas) {
    colunas_ = colunas;
    for (QWidget* c : caixas_)
        grade_->removeWidget(c);
    // The grid still counts columns it no longer fills; their old minimum widths would keep it
    // wide.
    for (int i = 0; i < grade_->columnCount(); ++i)
        grade_->setColumnMinimumWidth(i, 0);
    const int largura = larguraColuna();
    for (int i = 0; i < static_cast<int>(caixas_.size()); ++i) {
        grade_->addWidget(caixas_[static_cast<std::size_t>(i)], i / colunas, i % colunas,
                          Qt::AlignTop);
        grade_->setColumnMinimumWidth(i % colunas, largura);
    }
    updateGeometry();
}

} // namespace kavro::ui
