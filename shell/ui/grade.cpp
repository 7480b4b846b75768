#include "shell/ui/grade.h"

#include "shell/ui/modelotabela.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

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
// (Qt's stretched last section does, and then its title is cut).
class UltimaColuna : public QObject {
public:
    UltimaColuna(QTableView& grade, int minimo) : QObject(&grade), grade_(grade), minimo_(minimo) {
        grade.viewport()->installEventFilter(this);
        connect(grade.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int secao) {
            if (secao != ultima()) ajustar();
        });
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
        h->resizeSection(ultima, std::max(minimo_, grade_.viewport()->width() - ocupado));
    }
    QTableView& grade_;
    int minimo_;
};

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
    const QFontMetrics medida(titulos->font());
    const auto& colunas = modelo.colunas();
    bool esticada = false;
    int ultima = 0;
    for (int i = 0; i < static_cast<int>(colunas.size()); ++i) {
        const ColunaTabela& c = colunas[static_cast<std::size_t>(i)];
        // Room for the title and the sort mark, so that no title is cut.
        const int titulo = medida.horizontalAdvance(c.titulo) + 28;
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
        const int titulo = medida.horizontalAdvance(c.titulo) + 28;
        titulos->setSectionResizeMode(static_cast<int>(colunas.size()) - 1,
                                      QHeaderView::Interactive);
        new UltimaColuna(grade, c.largura > 0 ? ultima : titulo);
    }
}

} // namespace kavro::ui
