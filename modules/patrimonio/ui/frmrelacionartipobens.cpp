/*
 * Lists the suite's asset types in a grid and lets a court detailing code be typed, or chosen with
 * F2, for each. Edits go into the map alterados_, keyed by type code, and reach the database
 * together only in salvar. Every reload reads the types through the filters and lays alterados_
 * over them, so grid and label show pending values. The flag carregando_ mutes the cell handler
 * while the code itself writes cells. A caller that wants a type back calls definirFaixa before
 * running the dialog and reads tipoAtual after it is accepted.
 */
#include "modules/patrimonio/ui/frmrelacionartipobens.h"

#include "shell/messagesink.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavro::patrimonio::ui {
namespace {

// At the minimum, 0, the box shows a space instead of a digit, so a number filter that is not in
// use looks empty.
QSpinBox* campoNumero() {
    auto* s = new QSpinBox;
    s->setRange(0, 9999999);
    s->setSpecialValueText(QStringLiteral(" "));
    return s;
}

QTableWidgetItem* somenteLeitura(const QString& texto) {
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

TFrmRelacionarTipoBens::TFrmRelacionarTipoBens(std::shared_ptr<db::Connection> conexao,
                                               const QString& pastaDados, QWidget* parent)
    : QDialog(parent), conexao_(std::move(conexao)) {
    setWindowTitle(QStringLiteral("RELAÇÃO DE TIPO DE BEM DO KOLV COM DETALHAMENTO DO TCE"));
    auto* v = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout;
    descricao_ = new QLineEdit;
    de_ = campoNumero();
    ate_ = campoNumero();
    codigo_ = campoNumero();
    auto* limpar = new QPushButton(QStringLiteral("Limpar"));
    filtros->addWidget(new QLabel(QStringLiteral("Descrição Tipo KOLV")));
    filtros->addWidget(descricao_, 1);
    filtros->addWidget(new QLabel(QStringLiteral("De")));
    filtros->addWidget(de_);
    filtros->addWidget(new QLabel(QStringLiteral("Até")));
    filtros->addWidget(ate_);
    filtros->addWidget(new QLabel(QStringLiteral("Código KOLV")));
    filtros->addWidget(codigo_);
    filtros->addWidget(limpar);
    v->addLayout(filtros);

    grade_ = new QTableWidget(0, 3);
    grade_->setHorizontalHeaderLabels({QStringLiteral(" Código TCE (F2)"),
                                       QStringLiteral(" Código"), QStringLiteral(" Descrição")});
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setColumnWidth(0, 140);
    grade_->setAlternatingRowColors(true);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSortingEnabled(true);
    grade_->verticalHeader()->hide();
    v->addWidget(grade_, 1);
    descricaoTce_ = new QLabel;
    v->addWidget(descricaoTce_);

    auto* botoes = new QHBoxLayout;
    transferir_ = new QPushButton(QStringLiteral("&Transferir Tipo"));
    // Stays hidden until definirFaixa is called, so the window opened just for editing offers no
    // transfer.
    transferir_->hide();
    auto* salvarBt = new QPushButton(QStringLiteral("&Salvar"));
    auto* voltarBt = new QPushButton(QStringLiteral("&Voltar"));
    botoes->addWidget(transferir_);
    botoes->addStretch();
    botoes->addWidget(salvarBt);
    botoes->addWidget(voltarBt);
    v->addLayout(botoes);
    resize(760, 560);

    connect(descricao_, &QLineEdit::textChanged, this, &TFrmRelacionarTipoBens::recarregar);
    for (QSpinBox* s : {de_, ate_, codigo_})
        connect(s, &QSpinBox::valueChanged, this, &TFrmRelacionarTipoBens::recarregar);
    // Each field whose value really changes fires its own signal, so clearing several filters
    // reloads the grid several times.
    connect(limpar, &QPushButton::clicked, this, [this] {
        descricao_->clear();
        de_->setValue(0);
        ate_->setValue(0);
        codigo_->setValue(0);
    });
    connect(grade_, &QTableWidget::currentCellChanged, this,
            &TFrmRelacionarTipoBens::mostrarDescricao);
    connect(grade_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Cells written by the code raise this signal too, and during a fill the code cell of the
        // row may not exist yet; the flag keeps both cases out.
        if (carregando_ || item->column() != 0) return;
        const int tipo = grade_->item(item->row(), 1)->data(Qt::UserRole).toInt();
        bool ok = false;
        const int valor = item->text().trimmed().toInt(&ok);
        // Text that is not a whole number clears the code: "12" is kept as 12, while "" and "abc"
        // become no code at all.
        definirCodigoTce(tipo, ok ? std::optional<int>(valor) : std::nullopt);
    });
    connect(salvarBt, &QPushButton::clicked, this, &TFrmRelacionarTipoBens::salvar);
    connect(voltarBt, &QPushButton::clicked, this, &TFrmRelacionarTipoBens::voltar);
    connect(transferir_, &QPushButton::clicked, this, &QDialog::accept);

    // A failed load does not stop the window: codes can still be typed, but they are no longer
    // checked against the table and F2 has nothing to list.
    if (detalhamento_.carregar(pastaDados) != EstadoTabela::Carregada)
        messages().show(MessageKind::Information,
                        QStringLiteral("Arquivo XML não encontrado, faça o Download do "
                                       "Módulo:\r\rArquivos Auxiliares (Tabdef)\r\rInstale a "
                                       "Atualização "),
                        QStringLiteral("ATENÇÃO"));
    recarregar();
}

void TFrmRelacionarTipoBens::recarregar() {
    FiltroTipoBem f;
    f.descricao = descricao_->text();
    f.de = de_->value();
    f.ate = ate_->value();
    f.codigo = codigo_->value();
    tipos_ = lerTiposBem(*conexao_, f);
    // Unsaved edits stay over a new filter.
    for (TipoBem& t : tipos_) {
        // The map also holds cleared codes as nullopt, so a code the user erased stays erased here
        // even if the database still has one.
        const auto it = alterados_.find(t.codigo);
        if (it != alterados_.end()) t.codigoTce = it->second;
    }
    carregando_ = true;
    // With sorting on, writing a cell of the sorted column could move the row at once, and the
    // next cells of the same type would land in another row.
    grade_->setSortingEnabled(false);
    grade_->setRowCount(static_cast<int>(tipos_.size()));
    for (int i = 0; i < static_cast<int>(tipos_.size()); ++i) {
        const TipoBem& t = tipos_[static_cast<std::size_t>(i)];
        auto* tce = new QTableWidgetItem(t.codigoTce ? QString::number(*t.codigoTce) : QString());
        // An empty code or one the court's table does not hold stands out.
        if (!t.codigoTce || (detalhamento_.carregada() && !detalhamento_.contem(*t.codigoTce)))
            tce->setBackground(QColor(255, 128, 128));
        grade_->setItem(i, 0, tce);
        auto* codigo = somenteLeitura(QString::number(t.codigo));
        // After sorting, a grid row no longer matches its index in tipos_; the code stored here is
        // what leads from a row back to its type.
        codigo->setData(Qt::UserRole, t.codigo);
        grade_->setItem(i, 1, codigo);
        grade_->setItem(i, 2, somenteLeitura(t.descricao));
    }
    grade_->setSortingEnabled(true);
    carregando_ = false;
    mostrarDescricao();
}

// Records the edit in alterados_ for saving and in tipos_ for display, without touching the
// database or the grid cell. A type hidden by the filter is still recorded.
void TFrmRelacionarTipoBens::definirCodigoTce(int codigo, std::optional<int> codigoTce) {
    alterados_[codigo] = codigoTce;
    for (TipoBem& t : tipos_)
        if (t.codigo == codigo) t.codigoTce = codigoTce;
    mostrarDescricao();
}

void TFrmRelacionarTipoBens::mostrarDescricao() {
    const auto t = tipoAtual();
    descricaoTce_->setText(t && t->codigoTce ? detalhamento_.descricao(*t->codigoTce) : QString());
}

std::optional<TipoBem> TFrmRelacionarTipoBens::tipoAtual() const {
    const int linha = grade_->currentRow();
    // There may be no current row, and while the grid is being filled the current row may still
    // lack its code cell.
    if (linha < 0 || !grade_->item(linha, 1)) return std::nullopt;
    const int codigo = grade_->item(linha, 1)->data(Qt::UserRole).toInt();
    for (const TipoBem& t : tipos_)
        if (t.codigo == codigo) return t;
    return std::nullopt;
}

bool TFrmRelacionarTipoBens::salvar() {
    std::vector<TipoBem> lista;
    for (const auto& [codigo, tce] : alterados_)
        lista.push_back({codigo, {}, tce});
    // Each entry carries just the type code and the court code; the description is left empty.
    const QString erro = salvarTiposBem(*conexao_, lista);
    if (!erro.isEmpty()) {
        messages().show(MessageKind::Error,
                        QStringLiteral("A relação de tipos de bem não foi salva; as alterações "
                                       "continuam na tela.\r\r") +
                            erro);
        return false;
    }
    // Cleared only after a successful save and before the reload, so the grid then shows what the
    // database holds and alterado() turns false.
    alterados_.clear();
    messages().show(MessageKind::Information, QStringLiteral("Alteração Salva Com Sucesso!"));
    recarregar();
    return true;
}

// Each setValue that changes a field reloads the grid through its signal, so no explicit reload is
// needed.
void TFrmRelacionarTipoBens::definirFaixa(int de, int ate) {
    transferir_->show();
    de_->setValue(de);
    ate_->setValue(ate);
}

void TFrmRelacionarTipoBens::escolherCodigo() {
    const auto t = tipoAtual();
    if (!t || detalhamento_.linhas().empty()) return;
    QStringList itens;
    for (const auto& [codigo, descr] : detalhamento_.linhas())
        itens << QString::number(codigo) + " - " + descr;
    bool ok = false;
    // The list is not editable, so the answer is one of the lines built above.
    const QString escolhido = QInputDialog::getItem(
        this, QStringLiteral("Tipos de Bens"), QString::number(t->codigo) + " - " + t->descricao,
        itens, 0, false, &ok);
    if (!ok) return;
    // The code is the part before the first space: "105 - Mesa" gives 105.
    const int codigo = escolhido.section(' ', 0, 0).toInt();
    // Muted so that the edit is recorded once, by the call to definirCodigoTce below, and not also
    // by the cell handler.
    carregando_ = true;
    grade_->item(grade_->currentRow(), 0)->setText(QString::number(codigo));
    carregando_ = false;
    definirCodigoTce(t->codigo, codigo);
}

void TFrmRelacionarTipoBens::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2) {
        escolherCodigo();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Drops the pending edits before closing, so alterado() is false for a caller that still holds the
// window.
void TFrmRelacionarTipoBens::voltar() {
    alterados_.clear();
    reject();
}

} // namespace kavro::patrimonio::ui
