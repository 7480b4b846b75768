/*
 * Shows one movement table of the plan at a time in an editable grid and writes the corrections
 * back together. A radio button picks the table; carregar() fills dados_ from the database, and
 * the grid's model reads cells, titles and editable columns straight from dados_, with no copy of
 * its own. Edits therefore land in dados_ at once but reach the database when salvar() runs.
 * Whatever opens or closes dados_ must then reset the model, since rows and columns both change
 * under the grid.
 */
#include "modules/planejamento/ui/frmmovimentosppa.h"

#include "modules/planejamento/ui/modelosimples.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace kavro::planejamento::ui {

namespace {

// A model whose columns are the loaded table's.
class ModeloMovimentos : public ModeloSimples {
public:
    // The empty column list is deliberate: the overrides below answer for the columns, which
    // change with the loaded table. The reference to dados must stay valid while the grid can ask
    // for cells.
    ModeloMovimentos(MovimentosPpa& dados, QObject* parent)
        : ModeloSimples([&dados] { return dados.linhas(); }, {}, parent), dados_(dados) {}
    int columnCount(const QModelIndex& = {}) const override {
        return static_cast<int>(dados_.colunas().size());
    }
    QVariant data(const QModelIndex& i, int papel) const override {
        if (!i.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole)) return {};
        return dados_.texto(i.row(), i.column());
    }
    bool setData(const QModelIndex& i, const QVariant& v, int papel) override {
        // A false answer tells the caller that nothing was stored; dataChanged goes out once the
        // value is in, because the view reads the cell again on that signal.
        if (papel != Qt::EditRole || !dados_.definir(i.row(), i.column(), v.toString()))
            return false;
        emit dataChanged(i, i);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (i.isValid() && dados_.colunas()[std::size_t(i.column())].editavel)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override {
        // A section past the loaded columns falls through to Qt's default header rather than index
        // colunas() out of range.
        if (o == Qt::Horizontal && papel == Qt::DisplayRole &&
            secao < static_cast<int>(dados_.colunas().size()))
            return tituloColunaMovimento(dados_.colunas()[std::size_t(secao)].nome);
        return QAbstractTableModel::headerData(secao, o, papel);
    }

private:
    MovimentosPpa& dados_;
};

} // namespace

TFrmMovimentosPPA::TFrmMovimentosPPA(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("  Movimento de Programas/Metas/Ações"));
    resize(1000, 600);

    auto* grupo = new QGroupBox(QStringLiteral(" Opções de Arquivos"), this);
    auto* hg = new QHBoxLayout(grupo);
    const char* nomes[] = {"Movimento Programa", "Movimento Indicador", "Movimento Ação"};
    const TabelaMovimentoPpa tabelas[] = {TabelaMovimentoPpa::Programa,
                                          TabelaMovimentoPpa::Indicador, TabelaMovimentoPpa::Acao};
    // Button i has to stand for the table whose enum value is i, as escolher() and carregar() cast
    // between the two. clicked() is used because setChecked() does not emit it, so escolher() can
    // check the button without loading twice.
    for (int i = 0; i < 3; ++i) {
        opcoes_[i] = new QRadioButton(QString::fromUtf8(nomes[i]), grupo);
        hg->addWidget(opcoes_[i]);
        connect(opcoes_[i], &QRadioButton::clicked, this, [this, t = tabelas[i]] { escolher(t); });
    }
    opcoes_[0]->setChecked(true);

    modelo_ = new ModeloMovimentos(dados_, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    grade_->setEditTriggers(QAbstractItemView::AllEditTriggers);

    auto* btCarregar = new QPushButton(QStringLiteral("&Carregar Dados"), this);
    auto* btSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    auto* btSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    // Otherwise Enter in the dialog could press one of these buttons, as QDialog makes its push
    // buttons auto-default.
    for (auto* b : {btCarregar, btSalvar, btCancelar, btSair})
        b->setAutoDefault(false);
    connect(btCarregar, &QPushButton::clicked, this, &TFrmMovimentosPPA::carregar);
    connect(btSalvar, &QPushButton::clicked, this, &TFrmMovimentosPPA::salvar);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmMovimentosPPA::cancelar);
    connect(btSair, &QPushButton::clicked, this, [this] {
        cancelar();
        reject();
    });

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btCarregar);
    botoes->addStretch();
    botoes->addWidget(btSalvar);
    botoes->addWidget(btCancelar);
    botoes->addWidget(btSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grupo);
    v->addWidget(grade_, 1);
    v->addLayout(botoes);

    carregar();
}

TFrmMovimentosPPA::~TFrmMovimentosPPA() = default;

void TFrmMovimentosPPA::escolher(TabelaMovimentoPpa tabela) {
    opcoes_[static_cast<int>(tabela)]->setChecked(true);
    carregar();
}

void TFrmMovimentosPPA::carregar() {
    TabelaMovimentoPpa tabela = TabelaMovimentoPpa::Programa;
    for (int i = 0; i < 3; ++i)
        if (opcoes_[i]->isChecked()) tabela = static_cast<TabelaMovimentoPpa>(i);
    try {
        dados_.carregar(*dm_.Conexao(), tabela);
    } catch (...) {
        dados_.fechar();
        AppException(std::current_exception());
    }
    modelo_->recarregar();
    // Every title whole; a long text (a description) within a bound, its cell tells the rest.
    grade_->resizeColumnsToContents();
    const int limite = grade_->fontMetrics().averageCharWidth() * 40;
    // The width is the content's, cut at 40 average characters, yet at least the title's. With a
    // 7-pixel average the limit is 280: content 500 and title 90 give 280, content 50 gives 90,
    // and a title of 300 wins over the limit.
    for (int c = 0; c < modelo_->columnCount(); ++c)
        grade_->setColumnWidth(c, std::max(std::min(grade_->columnWidth(c), limite),
                                           grade_->horizontalHeader()->sectionSizeHint(c)));
}

bool TFrmMovimentosPPA::definir(int linha, int coluna, const QString& texto) {
    return modelo_->setData(modelo_->index(linha, coluna), texto, Qt::EditRole);
}

// The commit goes through invokeMethod because commitData is a protected slot of the view. Without
// it, text in an open editor would miss the save when the focus has not left the cell, as with the
// button's shortcut.
bool TFrmMovimentosPPA::salvar() {
    // The cell being typed in is posted first.
    if (QWidget* editor = QApplication::focusWidget(); editor && grade_->isAncestorOf(editor))
        QMetaObject::invokeMethod(grade_, "commitData", Q_ARG(QWidget*, editor));
    if (!dados_.aberto()) return false;
    try {
        dados_.gravar(*dm_.Conexao());
    } catch (const std::exception&) {
        // Rolled back; the typed values stay to be mended.
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Gravar o Registro!"),
                        QStringLiteral("Erro"));
        return false;
    }
    messages().show(MessageKind::Information, QStringLiteral("Salvo com sucesso!"));
    cancelar();
    return true;
}

void TFrmMovimentosPPA::cancelar() {
    dados_.fechar();
    modelo_->recarregar();
}

} // namespace kavro::planejamento::ui
