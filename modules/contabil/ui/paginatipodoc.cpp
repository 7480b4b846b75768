/*
 * Shows treasury rows in a grid whose last column, the document type, can be edited. The data
 * passes through layers over one vector, linhas_: ModeloTipoDoc reads it, FiltroMes sorts it and
 * hides other months, and the QTableView draws the result. Typing in a cell, digitarTipo and the
 * F2 list all reach the model through the proxy's setData, and the model calls the page's lambda
 * to check, keep and write the value. The grid stays empty until carregar runs, which the
 * constructor leaves to the caller.
 */
#include "modules/contabil/ui/paginatipodoc.h"

#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QCollator>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace kavro::contabil::ui {

namespace {

const QColor kErro(0xFF, 0x80, 0x80);
const QColor kLinhaPar(0xFF, 0xFF, 0xFF), kLinhaImpar(0xEE, 0xF3, 0xFA);
const QColor kDadosPar(0xFA, 0xFA, 0xEE), kDadosImpar(0xEE, 0xEE, 0xDD);

// A date "DD/MM/AAAA" sorts as "AAAAMMDD"; anything else as it reads, numbers by value.
QString chaveOrdem(const QString& texto) {
    // "05/03/2024" becomes "20240305", so text order equals date order. The test looks at the
    // length and the two slashes, not at the digits.
    if (texto.size() == 10 && texto[2] == '/' && texto[5] == '/')
        return texto.mid(6) + texto.mid(3, 2) + texto.left(2);
    return texto;
}

} // namespace

// Holds references to the page's table description and row vector, not copies, so both must
// outlive it. It changes no row itself: setData hands the text to gravar_, which the page
// supplies.
class ModeloTipoDoc : public QAbstractTableModel {
public:
    ModeloTipoDoc(const TabelaTipoDoc& tabela, std::vector<LinhaTipoDoc>& linhas, int colunaPintada,
                  std::function<bool(int, const QString&)> gravar, QObject* parent)
        : QAbstractTableModel(parent), tabela_(tabela), linhas_(linhas),
          colunaPintada_(colunaPintada), gravar_(std::move(gravar)) {}

    // The type column sits one past the titles: with 5 titles, columns 0 to 4 come from valores,
    // column 5 is the type and columnCount is 6. Each row therefore needs one value per title.
    int colunaTipo() const { return static_cast<int>(tabela_.titulos.size()); }
    int rowCount(const QModelIndex& = {}) const override { return int(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return colunaTipo() + 1; }
    // To be called once the owner has replaced the rows; the reset makes the proxy and the grid
    // discard their indexes and read everything again.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    // Reports the whole row, because a new type can also change the background of column 0.
    void mudou(int linha) { emit dataChanged(index(linha, 0), index(linha, colunaTipo())); }

    QVariant headerData(int secao, Qt::Orientation o, int papel) const override {
        if (o != Qt::Horizontal || papel != Qt::DisplayRole) return {};
        return secao == colunaTipo() ? QStringLiteral("Tipo Doc. Finan.")
                                     : tabela_.titulos.value(secao);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        auto f = QAbstractTableModel::flags(i);
        return i.column() == colunaTipo() ? f | Qt::ItemIsEditable : f;
    }
    QVariant data(const QModelIndex& i, int papel) const override {
        const LinhaTipoDoc& l = linhas_[std::size_t(i.row())];
        const QString texto =
            i.column() == colunaTipo() ? l.tipo : l.valores[std::size_t(i.column())];
        switch (papel) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return texto;
        case Qt::UserRole:
            return chaveOrdem(texto);
        case Qt::BackgroundRole: {
            // An unknown type turns column 0 red ahead of the stripes. Otherwise columns up to and
            // including colunaPintada_ get the white and blue pair, and those after it the beige
            // pair.
            if (i.column() == 0 && !tipoDocFinanceiroValido(l.tipo)) return QBrush(kErro);
            const bool par = i.row() % 2 == 0;
            if (i.column() <= colunaPintada_) return QBrush(par ? kLinhaPar : kLinhaImpar);
            return QBrush(par ? kDadosPar : kDadosImpar);
        }
        default:
            return {};
        }
    }
    bool setData(const QModelIndex& i, const QVariant& v, int papel) override {
        if (papel != Qt::EditRole || i.column() != colunaTipo()) return false;
        // A refusal leaves the row as it was, and false tells the caller that nothing was taken.
        if (!gravar_(i.row(), v.toString())) return false;
        mudou(i.row());
        return true;
    }

private:
    const TabelaTipoDoc& tabela_;
    std::vector<LinhaTipoDoc>& linhas_;
    int colunaPintada_;
    std::function<bool(int, const QString&)> gravar_;
};

namespace {

class FiltroMes : public QSortFilterProxyModel {
public:
    FiltroMes(const std::vector<LinhaTipoDoc>& linhas, QObject* parent)
        : QSortFilterProxyModel(parent), linhas_(linhas) {
        // Numeric mode compares runs of digits by value, so "9" comes before "10".
        colecao_.setNumericMode(true);
        setSortRole(Qt::UserRole);
    }
    void mes(const QString& m) {
        mes_ = m;
        // The base class cannot see that mes_ changed; without this call the old set of rows would
        // stay on screen.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int linha, const QModelIndex&) const override {
        // 'linha' is a row of the source model and thus an index into the same vector. An empty
        // mes_ lets all months through.
        return mes_.isEmpty() || linhas_[std::size_t(linha)].mes == mes_;
    }
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
        return colecao_.compare(a.data(Qt::UserRole).toString(), b.data(Qt::UserRole).toString()) <
               0;
    }

private:
    const std::vector<LinhaTipoDoc>& linhas_;
    QString mes_;
    QCollator colecao_;
};

} // namespace

PaginaTipoDoc::PaginaTipoDoc(TDM& dm, const TabelaTipoDoc& tabela, int colunaPintada,
                             QWidget* parent)
    : QWidget(parent), dm_(dm), tabela_(tabela) {
    modelo_ = new ModeloTipoDoc(
        tabela_, linhas_, colunaPintada,
        [this](int linha, const QString& tipo) {
            if (const auto recusa = recusaTipoDocFinanceiro(tipo)) {
                messages().show(MessageKind::Warning, *recusa, QStringLiteral("Aviso"));
                return false;
            }
            // The proxy has already mapped the grid row to its source row, so 'linha' can index
            // linhas_ directly even when the grid is sorted or filtered.
            LinhaTipoDoc& l = linhas_[std::size_t(linha)];
            l.tipo = tipo.trimmed();
            try {
                gravarTipoDoc(*dm_.Conexao(), tabela_, l, l.tipo);
            } catch (const std::exception& e) {
                // The row stays as typed in the window; the clerk sees why it was not saved.
                AppException(e);
            }
            return true;
        },
        this);
    auto* filtro = new FiltroMes(linhas_, this);
    filtro->setSourceModel(modelo_);
    filtro_ = filtro;

    meses_ = new QComboBox(this);
    meses_->addItem(QStringLiteral("TODOS"));
    const char* nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 0; m < 12; ++m)
        meses_->addItem(QStringLiteral("%1 - %2 ")
                            .arg(m + 1, 2, 10, QLatin1Char('0'))
                            .arg(QString::fromUtf8(nomes[m])));
    // Connected after the items are added, so filling the list does not call filtrarMes.
    connect(meses_, &QComboBox::currentTextChanged, this, &PaginaTipoDoc::filtrarMes);

    grade_ = new QTableView(this);
    grade_->setModel(filtro_);
    grade_->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current column; -1 returns the grid to the
    // order in which the rows were read, until a title is clicked.
    grade_->sortByColumn(-1, Qt::AscendingOrder);
    grade_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::EditKeyPressed);
    // The filter sees F2 before the grid does. F2 is also Qt's usual edit key, so with
    // EditKeyPressed set the grid would otherwise open the cell editor.
    grade_->installEventFilter(this);

    painelTipos_ = new QFrame(this);
    painelTipos_->setFrameShape(QFrame::StyledPanel);
    auto* pt = new QVBoxLayout(painelTipos_);
    pt->addWidget(new QLabel(QStringLiteral("Duplo Clique --> Transfere Código"), painelTipos_));
    tipos_ = new QListWidget(painelTipos_);
    pt->addWidget(tipos_);
    auto* fecharTipos = new QPushButton(QStringLiteral("Fechar"), painelTipos_);
    pt->addWidget(fecharTipos);
    connect(fecharTipos, &QPushButton::clicked, this, &PaginaTipoDoc::esconderTipos);
    connect(tipos_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { escolherTipo(item->data(Qt::UserRole).toString()); });
    painelTipos_->hide();

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Mês:"), this));
    topo->addWidget(meses_);
    topo->addStretch();
    auto* legenda = new QLabel(this);
    legenda->setText(QStringLiteral("<span style='background-color:%1'>&nbsp;&nbsp;&nbsp;&nbsp;"
                                    "</span> Tipo Inexistente na Tabela do TCE")
                         .arg(kErro.name()));
    topo->addWidget(legenda);
    topo->addWidget(new QLabel(QStringLiteral("F2 - Tipos de Documento"), this));

    auto* meio = new QHBoxLayout;
    meio->addWidget(grade_, 1);
    meio->addWidget(painelTipos_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(meio, 1);
}

PaginaTipoDoc::~PaginaTipoDoc() = default;

// Assigning to linhas_ keeps the same vector object, so the references held by the model and the
// filter stay valid. The type list is cleared first so that a second call does not double it, and
// the columns are sized last, when the new rows can be measured.
void PaginaTipoDoc::carregar() {
    linhas_ = lerLinhasTipoDoc(*dm_.Conexao(), tabela_);
    modelo_->recarregar();
    tipos_->clear();
    for (const auto& t : lerTiposDocFinanceiro(*dm_.Conexao())) {
        // Passing tipos_ as parent both adds the item to the list and gives the list ownership.
        // The bare code is kept as data so that a double click need not cut it out of the text.
        auto* item = new QListWidgetItem(t.codigo + QStringLiteral(" - ") + t.descricao, tipos_);
        item->setData(Qt::UserRole, t.codigo);
    }
    grade_->resizeColumnsToContents();
}

void PaginaTipoDoc::filtrarMes(const QString& escolha) {
    static_cast<FiltroMes*>(filtro_)->mes(escolha == QLatin1String("TODOS") ? QString()
                                                                            : escolha.left(2));
}

int PaginaTipoDoc::linhasVisiveis() const {
    return filtro_->rowCount();
}

// 'linha' counts the rows as sorted and filtered. A row out of range gives an invalid index and so
// an empty string.
QString PaginaTipoDoc::tipo(int linha) const {
    return filtro_->index(linha, modelo_->colunaTipo()).data().toString();
}

// Takes the same path as the cell editor, including the warning on a refused type, and returns
// false then or when the row does not exist. If the grid is sorted by type, the row may move after
// the write, and 'linha' may then name another one.
bool PaginaTipoDoc::digitarTipo(int linha, const QString& tipo) {
    return filtro_->setData(filtro_->index(linha, modelo_->colunaTipo()), tipo, Qt::EditRole);
}

void PaginaTipoDoc::mostrarTipos() {
    painelTipos_->show();
    tipos_->setFocus();
}

// Qt reports a widget as visible only while its ancestors are shown too, so this is false as long
// as the window itself is not open.
bool PaginaTipoDoc::tiposVisiveis() const {
    return painelTipos_->isVisible();
}

// Just the row of the current cell matters, whichever column it is in; with no current cell
// nothing is written. The panel stays open, ready for the next row.
void PaginaTipoDoc::escolherTipo(const QString& codigo) {
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid()) return;
    filtro_->setData(filtro_->index(atual.row(), modelo_->colunaTipo()), codigo, Qt::EditRole);
}

// Focus goes back to the grid, where the keyboard, F2 included, works on the current cell again.
void PaginaTipoDoc::esconderTipos() {
    painelTipos_->hide();
    grade_->setFocus();
}

bool PaginaTipoDoc::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grade_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        mostrarTipos();
        // Returning true consumes the key; other events go on to the base class and then to the
        // grid.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace kavro::contabil::ui
