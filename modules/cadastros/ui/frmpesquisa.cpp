/*
 * Offers a filter box over a list and returns the row the user picks. The dialog knows nothing of
 * what it searches: the caller supplies the column titles and a function that turns the filter
 * text into rows. The grid shows linhas_ by position, so a row number serves for both, and the
 * pick is copied to escolha_ before the dialog accepts. The two functions at the end wrap such
 * pickers for callers that just want an answer.
 */
#include "modules/cadastros/ui/frmpesquisa.h"

#include "modules/licitacoes/ui/frmseleclicitacao.h"
#include "shell/apperror.h"
#include "shell/db/dberror.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {

TFrmPesquisa::TFrmPesquisa(const QString& titulo, const QStringList& colunas, Pesquisar pesquisar,
                           QWidget* parent)
    : QDialog(parent), pesquisar_(std::move(pesquisar)) {
    setWindowTitle(titulo);
    resize(640, 420);
    edFiltro_ = new QLineEdit(this);
    edFiltro_->setPlaceholderText(QStringLiteral("Pesquisar"));
    lista_ = new QTableWidget(0, static_cast<int>(colunas.size()), this);
    lista_->setHorizontalHeaderLabels(colunas);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setAlternatingRowColors(true);
    kavro::ui::ajustarColunasAoConteudo(*lista_);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(edFiltro_);
    l->addWidget(lista_, 1);
    l->addWidget(botoes);
    connect(edFiltro_, &QLineEdit::textChanged, this, &TFrmPesquisa::atualizar);
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this](int linha) { escolher(linha); });
    connect(botoes, &QDialogButtonBox::accepted, this, [this] { escolher(lista_->currentRow()); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the list with the result of an empty filter, so pesquisar must already be callable
    // when the dialog is built.
    atualizar();
}

void TFrmPesquisa::atualizar() {
    try {
        // The search runs again at each change of the text. If it fails, the list is emptied
        // rather than left showing the answer to an older filter.
        linhas_ = pesquisar_(edFiltro_->text());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        linhas_.clear();
    }
    lista_->setRowCount(static_cast<int>(linhas_.size()));
    for (int i = 0; i < static_cast<int>(linhas_.size()); ++i) {
        const auto& colunas = linhas_[static_cast<size_t>(i)].colunas;
        // A row may bring more values than there are headings; the surplus is not shown, but stays
        // in linhas_ and goes out with the choice.
        for (int j = 0; j < static_cast<int>(colunas.size()) && j < lista_->columnCount(); ++j)
            lista_->setItem(i, j, new QTableWidgetItem(colunas[static_cast<size_t>(j)]));
    }
}

void TFrmPesquisa::escolher(int linha) {
    // "OK" with no current row arrives here as -1 and is ignored, so the dialog stays open.
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return;
    escolha_ = linhas_[static_cast<size_t>(linha)];
    accept();
}

std::optional<Escolha> escolherFornecedor(TDM& dm, QWidget* parent) {
    TFrmPesquisa w(
        QStringLiteral("Pesquisa Fornecedor"),
        {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ")},
        [&dm](const QString& f) { return pesquisarFornecedores(*dm.Conexao(), f); }, parent);
    w.exec();
    // The choice is copied out before the dialog is destroyed; it is empty unless escolher
    // accepted a row.
    return w.escolha();
}

std::optional<Escolha> escolherLicitacao(TDM& dm, QWidget* parent) {
    const auto l = licitacoes::ui::escolherLicitacao(dm, parent);
    if (!l) return std::nullopt;
    // Reshapes the tender into the common form: its number as the code, its process as the text,
    // and both again as the columns.
    return Escolha{l->NUMLIC, l->PROCLIC, {QString::number(l->NUMLIC), l->PROCLIC}};
}

} // namespace kavro::cadastros::ui
