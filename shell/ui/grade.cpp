#include "shell/ui/grade.h"

#include "shell/ui/modelotabela.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace kavro::ui {
namespace {

// A cell chosen from a fixed list.
class ListaDeEscolha : public QStyledItemDelegate {
public:
    ListaDeEscolha(QStringList opcoes, QObject* pai)
        : QStyledItemDelegate(pai), opcoes_(std::move(opcoes)) {}
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* c = new QComboBox(pai);
        c->addItems(opcoes_);
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* c = static_cast<QComboBox*>(editor);
        c->setCurrentIndex(std::max(0, c->findText(indice.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override {
        modelo->setData(indice, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList opcoes_;
};

// The last column fills the room the others leave, yet never shrinks below its own width
// (Qt's stretched last section does, and then its title is cut). A minimum of 0: the width
// of its title and of its widest cell in sight.
class UltimaColuna : public QObject {
public:
    UltimaColuna(QTableView& grade, int minimo) : QObject(&grade), grade_(grade), minimo_(minimo) {
        grade.viewport()->installEventFilter(this);
        connect(grade.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int secao) {
            if (secao != ultima()) ajustar();
        });
        if (minimo_ > 0 || !grade.model()) return;
        // Its cells change its width: measured once the changes of a fill are over.
        pendente_.setSingleShot(true);
        connect(&pendente_, &QTimer::timeout, this, [this] { ajustar(); });
        QAbstractItemModel* m = grade.model();
        connect(m, &QAbstractItemModel::modelReset, &pendente_, qOverload<>(&QTimer::start));
        connect(m, &QAbstractItemModel::layoutChanged, &pendente_, qOverload<>(&QTimer::start));
        connect(m, &QAbstractItemModel::rowsInserted, &pendente_, qOverload<>(&QTimer::start));
        connect(m, &QAbstractItemModel::dataChanged, &pendente_, qOverload<>(&QTimer::start));
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) ajustar();
        return false;
    }

private:
    int ultima() const { return grade_.horizontalHeader()->count() - 1; }
    void ajustar() {
        QHeaderView* h = grade_.horizontalHeader();
        const int ultima = this->ultima();
        if (ultima < 0) return;
        int ocupado = 0;
        for (int i = 0; i < ultima; ++i)
            if (!h->isSectionHidden(i)) ocupado += h->sectionSize(i);
        const int minimo = minimo_ > 0 ? minimo_ : larguraConteudo(ultima);
        h->resizeSection(ultima, std::max(minimo, grade_.viewport()->width() - ocupado));
    }
    // Its title and the cells in sight (as Qt sizes a column to its contents).
    int larguraConteudo(int coluna) const {
        int largura = grade_.horizontalHeader()->sectionSizeHint(coluna);
        const QAbstractItemModel* m = grade_.model();
        const int primeira = std::max(0, grade_.rowAt(0));
        int ultimaLinha = grade_.rowAt(grade_.viewport()->height());
        if (ultimaLinha < 0) ultimaLinha = m->rowCount() - 1;
        for (int linha = primeira; linha <= ultimaLinha; ++linha)
            largura = std::max(largura, grade_.sizeHintForIndex(m->index(linha, coluna)).width() +
                                            (grade_.showGrid() ? 1 : 0));
        return largura;
    }
    QTableView& grade_;
    int minimo_;
    QTimer pendente_;
};

// The room a title takes: Qt measures a section's title in bold (the style may draw it so),
// and leaves room for the sort mark.
int larguraTitulo(const QHeaderView& titulos, const QString& titulo) {
    QFont negrito = titulos.font();
    negrito.setBold(true);
    int largura = 0;
    for (const QString& linha : titulo.split('\n'))
        largura = std::max(largura, QFontMetrics(negrito).horizontalAdvance(linha));
    return largura + 28;
}

} // namespace

void configurarGrade(QTableView& grade, const ModeloTabela& modelo, OpcoesGrade opcoes) {
    grade.setSelectionBehavior(QAbstractItemView::SelectRows);
    grade.setSelectionMode(QAbstractItemView::SingleSelection);
    grade.setEditTriggers(opcoes.editavel ? QAbstractItemView::DoubleClicked |
                                                QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
    grade.verticalHeader()->hide();
    grade.verticalHeader()->setDefaultSectionSize(22);
    if (opcoes.ordenavel) {
        grade.setSortingEnabled(true);
        grade.sortByColumn(-1, Qt::AscendingOrder); // the rows' own order until a title click
    }
    QHeaderView* titulos = grade.horizontalHeader();
    titulos->setStretchLastSection(false);
    const auto& colunas = modelo.colunas();
    bool esticada = false;
    int ultima = 0;
    for (int i = 0; i < static_cast<int>(colunas.size()); ++i) {
        const ColunaTabela& c = colunas[static_cast<std::size_t>(i)];
        // Room for the title and the sort mark, so that no title is cut.
        const int titulo = larguraTitulo(*titulos, c.titulo);
        if (c.esticar) {
            titulos->setSectionResizeMode(i, QHeaderView::Stretch);
            esticada = true;
        } else if (c.largura > 0) {
            grade.setColumnWidth(i, std::max(c.largura, titulo));
            ultima = std::max(c.largura, titulo);
        } else {
            titulos->setSectionResizeMode(i, QHeaderView::ResizeToContents);
        }
        if (!c.opcoes.isEmpty())
            grade.setItemDelegateForColumn(i, new ListaDeEscolha(c.opcoes, &grade));
    }
    titulos->setMinimumSectionSize(24);
    if (!esticada && !colunas.empty()) {
        const ColunaTabela& c = colunas.back();
        const int titulo = larguraTitulo(*titulos, c.titulo);
        titulos->setSectionResizeMode(static_cast<int>(colunas.size()) - 1,
                                      QHeaderView::Interactive);
        new UltimaColuna(grade, c.largura > 0 ? ultima : titulo);
    }
}

void ajustarColunasAoConteudo(QTableView& grade) {
    grade.setWordWrap(false);
    QHeaderView* titulos = grade.horizontalHeader();
    titulos->setStretchLastSection(false);
    titulos->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (titulos->count() == 0) return;
    titulos->setSectionResizeMode(titulos->count() - 1, QHeaderView::Interactive);
    new UltimaColuna(grade, 0);
}

} // namespace kavro::ui
