/*
 * Lists the registered persons in a modal dialog and lets the user narrow the list and pick one.
 * The rows are read once, in the constructor, and later filtering works in memory: a change of
 * field or text runs filtrar, which passes both to the proxy between model and grid. Because of
 * that proxy a grid row number is not a model row number, so confirmar maps the current row back
 * before it reads the person. The choice travels out as a key in escolhida_, set before the dialog
 * accepts.
 */
#include "modules/cadastros/ui/frmlocpessoaam.h"

#include "modules/cadastros/ui/modelopessoas.h"
#include "shell/ui/grade.h"
#include "shell/ui/tabulacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

// Document and CEP match from their start, name and address anywhere. The text is compared
// as typed, never pasted into a filter expression, so quotes and percent signs are plain
// characters; letters match without regard to case, since the registry is kept in capitals.
class FiltroPessoas : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void definir(TFrmLocPessoaAM::Campo campo, const QString& texto) {
        campo_ = campo;
        texto_ = texto;
        invalidateFilter();
    }

protected:
    // Here linha counts rows of the source model, not of the filtered list, so the cell is read
    // from sourceModel(). With the text "12", the document "12345" is kept and "90012" is not,
    // while a name would match in either place.
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override {
        if (texto_.isEmpty()) return true;
        const auto coluna = [&](int c) {
            return sourceModel()->index(linha, c, pai).data(Qt::DisplayRole).toString();
        };
        switch (campo_) {
        case TFrmLocPessoaAM::CampoDocumento:
            return coluna(ModeloPessoas::Documento).startsWith(texto_, Qt::CaseInsensitive);
        case TFrmLocPessoaAM::CampoNome:
            return coluna(ModeloPessoas::Nome).contains(texto_, Qt::CaseInsensitive);
        case TFrmLocPessoaAM::CampoEndereco:
            return coluna(ModeloPessoas::Endereco).contains(texto_, Qt::CaseInsensitive);
        case TFrmLocPessoaAM::CampoCep:
            return coluna(ModeloPessoas::Cep).startsWith(texto_, Qt::CaseInsensitive);
        }
        return true;
    }

private:
    TFrmLocPessoaAM::Campo campo_ = TFrmLocPessoaAM::CampoDocumento;
    QString texto_;
};

// Enter on the grid confirms, as the double click does.
class GradeLocalizar : public QTableView {
public:
    // May stay empty; Enter then gets the ordinary table handling.
    std::function<void()> aoConfirmar;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && aoConfirmar) {
            aoConfirmar();
            return;
        }
        QTableView::keyPressEvent(e);
    }
};

} // namespace

TFrmLocPessoaAM::TFrmLocPessoaAM(db::Connection& conexao, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Localizar Pessoa"));
    modelo_ = new ModeloPessoas(this);
    modelo_->definir(carregarPessoas(conexao));
    filtro_ = new FiltroPessoas(this);
    filtro_->setSourceModel(modelo_);

    cbCampo_ = new QComboBox;
    // The order of the captions must follow the enum Campo, because filtrar casts the combo index
    // straight to it: index 2, "Endereço", becomes CampoEndereco.
    cbCampo_->addItems({QStringLiteral("Documento Nº"), QStringLiteral("Nome"),
                        QStringLiteral("Endereço"), QStringLiteral("CEP")});
    edTexto_ = new QLineEdit;
    auto* grade = new GradeLocalizar;
    grade->aoConfirmar = [this] { confirmar(); };
    grade_ = grade;
    grade_->setModel(filtro_);
    kavro::ui::configurarGrade(*grade_, *modelo_);
    btCancelar_ = new QPushButton(QStringLiteral("Cancelar"));
    btCancelar_->setAutoDefault(false); // Enter chooses; the button is not the default

    auto* topo = new QHBoxLayout;
    topo->addWidget(kavro::ui::rotulo(QStringLiteral("&Pesquisar por:"), cbCampo_));
    topo->addWidget(cbCampo_);
    topo->addWidget(edTexto_, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btCancelar_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(grade_, 1);
    v->addLayout(rodape);
    resize(900, 520);

    connect(cbCampo_, &QComboBox::currentIndexChanged, this, &TFrmLocPessoaAM::filtrar);
    connect(edTexto_, &QLineEdit::textChanged, this, &TFrmLocPessoaAM::filtrar);
    connect(grade_, &QTableView::doubleClicked, this, [this] { confirmar(); });
    connect(btCancelar_, &QPushButton::clicked, this, &TFrmLocPessoaAM::cancelar);
    // Gives the grid a current row from the start, so that Enter has something to confirm before
    // the user touches the list.
    if (filtro_->rowCount() > 0) grade_->selectRow(0);
    edTexto_->setFocus();
}

void TFrmLocPessoaAM::keyPressEvent(QKeyEvent* e) {
    // Taken before QDialog sees the key, which would otherwise look for a default button to press.
    // Other keys go on to it, so Escape still closes the dialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        e->modifiers() == Qt::NoModifier) {
        confirmar();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmLocPessoaAM::filtrar() {
    // The cast holds because the constructor puts a FiltroPessoas, and nothing else, in filtro_.
    static_cast<FiltroPessoas*>(filtro_)->definir(static_cast<Campo>(cbCampo_->currentIndex()),
                                                  edTexto_->text());
    // After a text that matched nothing the grid has no current row; once rows come back the first
    // one is selected. A current row that is still valid is left alone.
    if (filtro_->rowCount() > 0 && !grade_->currentIndex().isValid()) grade_->selectRow(0);
}

void TFrmLocPessoaAM::pesquisar(Campo campo, const QString& texto) {
    cbCampo_->setCurrentIndex(campo);
    edTexto_->setText(texto);
    // The two setters above filter through their signals only when a value really changes; this
    // call covers the case where both were already set.
    filtrar();
}

int TFrmLocPessoaAM::linhasVisiveis() const {
    return filtro_->rowCount();
}

bool TFrmLocPessoaAM::confirmar() {
    QModelIndex atual = grade_->currentIndex();
    // With no current row the first visible one is taken.
    if (!atual.isValid() && filtro_->rowCount() > 0) atual = filtro_->index(0, 0);
    if (!atual.isValid()) return false;
    const PessoaAM* p = modelo_->pessoa(filtro_->mapToSource(atual).row());
    // The key needs a document type, so a person without one cannot be chosen and the dialog stays
    // open.
    if (!p || !p->TIPODOC) return false;
    escolhida_ = ChavePessoa{*p->TIPODOC, p->DOC};
    accept();
    return true;
}

void TFrmLocPessoaAM::cancelar() {
    // A key left from an earlier confirmation must not reach the caller after a cancel.
    escolhida_.reset();
    edTexto_->clear();
    reject();
}

} // namespace kavro::cadastros::ui
