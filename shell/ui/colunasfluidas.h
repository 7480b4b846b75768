#pragma once
// Boxes side by side as far as the width allows, in reading order, each column as wide as the
// widest box; the others go below. Inside a scroll area it scrolls downwards only: a box is
// never cut at the side while the area is at least as wide as the widest box.

#include <QWidget>

#include <vector>

class QGridLayout;

namespace kavro::ui {

class ColunasFluidas : public QWidget {
    // Found by type (findChildren): without its own meta-object every widget would pass.
    Q_OBJECT

public:
    explicit ColunasFluidas(QWidget* pai = nullptr);

    void adicionar(QWidget* caixa);
    int colunas() const { return colunas_; }

    QSize minimumSizeHint() const override; // one column
    QSize sizeHint() const override;        // the columns the present width holds

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int larguraColuna() const;
    void redistribuir(int colunas);

    QGridLayout* grade_;
    std::vector<QWidget*> caixas_;
    int colunas_ = 1;
};

} // namespace kavro::ui
