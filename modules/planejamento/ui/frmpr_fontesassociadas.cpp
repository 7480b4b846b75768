/*
 * Lets the user pick one combination from a list searched in the database. Typing in a search
 * field runs pesquisar(), which replaces the model's rows, selects the first one and refreshes the
 * detail text. The grid sits on a sorting proxy, so its row numbers can differ from positions in
 * linhas, and escolhida() translates the current one back. Confirming, or a double click, ends the
 * dialog as accepted; the caller then reads escolhida(), which is empty when no row is current.
 */
#include "modules/planejamento/ui/frmpr_fontesassociadas.h"

#include "modules/planejamento/fontespadrao.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::planejamento::ui {

class ModeloCombinacoes : public kavro::ui::ModeloTabela {
public:
    explicit ModeloCombinacoes(QObject* parent) : ModeloTabela(parent) {
        // Builds a column getter from a pointer to a text member, so the columns below differ just
        // by member. CODIGO is a number and needs its own getter.
        auto texto = [this](QString Combinacao::*m) {
            return [this, m](int l) -> QVariant { return linhas[std::size_t(l)].*m; };
        };
        // The order counts: atualizarFontes() sorts by column 1, which is Fonte here.
        declararColunas({
            {QStringLiteral("Código"),
             [this](int l) -> QVariant { return linhas[std::size_t(l)].CODIGO; }},
            {QStringLiteral("Fonte"), texto(&Combinacao::FONTE)},
            {QStringLiteral("Origem"), texto(&Combinacao::ORIGEM)},
            {QStringLiteral("Aplicação"), texto(&Combinacao::APLICACAO)},
            {QStringLiteral("Desdobramento"), texto(&Combinacao::DESDOBRAMENTO)},
            {QStringLiteral("Detalhamento"), texto(&Combinacao::DETALHAMENTO)},
            {QStringLiteral("Permite Desdobro?"), texto(&Combinacao::PERM_DESDOBR)},
        });
    }
    void definir(std::vector<Combinacao> novas) {
        beginResetModel();
        linhas = std::move(novas);
        endResetModel();
    }
    std::vector<Combinacao> linhas;

protected:
    int contarLinhas() const override { return static_cast<int>(linhas.size()); }
};

namespace {

QLineEdit* campoCodigo(QWidget* dono) {
    auto* e = new QLineEdit(dono);
    // The pattern also accepts an empty text, which matters because QLineEdit emits
    // editingFinished only for acceptable input, and a cleared field must still count as valid.
    // The length is not limited here.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    return e;
}

} // namespace

TFrmPR_FontesAssociadas::TFrmPR_FontesAssociadas(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("   TABELA ASSOCIATIVA DE FONTES PADRONIZADAS"));
    resize(900, 600);

    edCodigo_ = campoCodigo(this);
    edFonte_ = campoCodigo(this);
    edOrigem_ = campoCodigo(this);
    edAplicacao_ = campoCodigo(this);
    edDesdobramento_ = campoCodigo(this);
    edDetalhamento_ = campoCodigo(this);
    edDescricao_ = new QLineEdit(this);
    auto* busca = new QGridLayout;
    const std::pair<QString, QLineEdit*> campos[] = {
        {QStringLiteral("Código"), edCodigo_},
        {QStringLiteral("Fonte"), edFonte_},
        {QStringLiteral("Origem"), edOrigem_},
        {QStringLiteral("Aplicação"), edAplicacao_},
        {QStringLiteral("Desdobramento"), edDesdobramento_},
        {QStringLiteral("Detalhamento"), edDetalhamento_},
        {QStringLiteral("Descrição da Fonte"), edDescricao_},
    };
    int coluna = 0;
    for (const auto& [titulo, campo] : campos) {
        busca->addWidget(new QLabel(titulo, this), 0, coluna);
        busca->addWidget(campo, 1, coluna++);
        connect(campo, &QLineEdit::textChanged, this, &TFrmPR_FontesAssociadas::pesquisar);
    }
    // Leaving a code field completes it with zeros.
    for (QLineEdit* e : {edFonte_, edOrigem_, edAplicacao_, edDesdobramento_, edDetalhamento_})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // The flag tells the Fonte field apart from the other four. When the completed text
            // differs, setText() fires textChanged and the list is read again with the padded
            // code; edCodigo_ is not completed.
            const QString completo = completarCodigo(e->text(), e == edFonte_);
            if (completo != e->text()) e->setText(completo);
        });

    modelo_ = new ModeloCombinacoes(this);
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    ordenado_->setSortRole(Qt::UserRole);
    grade_ = new QTableView(this);
    grade_->setModel(ordenado_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.ordenavel = true});
    connect(grade_, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmPR_FontesAssociadas::mostrarDetalhes);

    auto* caixa = new QGroupBox(QStringLiteral("Dados Detalhados"), this);
    lbDetalhes_ = new QLabel(caixa);
    lbDetalhes_->setWordWrap(true);
    (new QVBoxLayout(caixa))->addWidget(lbDetalhes_);

    auto* btConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    auto* btAtualizar = new QPushButton(QStringLiteral("Atualizar Fontes SIM AM"), this);
    connect(btConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAtualizar, &QPushButton::clicked, this, &TFrmPR_FontesAssociadas::atualizarFontes);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btAtualizar);
    botoes->addStretch();
    botoes->addWidget(btConfirmar);
    botoes->addWidget(btCancelar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(busca);
    v->addWidget(grade_, 1);
    v->addWidget(caixa);
    v->addLayout(botoes);

    pesquisar();
}

TFrmPR_FontesAssociadas::~TFrmPR_FontesAssociadas() = default;

void TFrmPR_FontesAssociadas::pesquisar() {
    try {
        // The texts go in by position, so their order must match the filter's fields. If the read
        // throws, definir() is not reached and the previous rows stay listed.
        modelo_->definir(
            lerCombinacoes(*dm_.Conexao(), {edCodigo_->text(), edFonte_->text(), edOrigem_->text(),
                                            edAplicacao_->text(), edDesdobramento_->text(),
                                            edDetalhamento_->text(), edDescricao_->text()}));
    } catch (...) {
        AppException(std::current_exception());
    }
    if (ordenado_->rowCount() > 0) selecionar(0);
    // Needed besides selecionar(): a model reset clears the current row without a
    // currentRowChanged signal, so an empty result would keep the old details on show.
    mostrarDetalhes();
}

void TFrmPR_FontesAssociadas::atualizarFontes() {
    if (!messages().ask(
            QStringLiteral("Deseja realmente atualizar as fontes de recurso do SIM AM."), false,
            QStringLiteral("Aviso")))
        return;
    atualizarFontesPadrao(*dm_.Conexao());
    pesquisar();
    // Sorting comes after the reload; the row selected by pesquisar() stays current and moves with
    // its record, so it may no longer be the first.
    grade_->sortByColumn(1, Qt::AscendingOrder);
}

// Rows come in the model's order, not the grid's sorted order, and the next successful search
// replaces them behind the reference.
const std::vector<Combinacao>& TFrmPR_FontesAssociadas::mostradas() const {
    return modelo_->linhas;
}

void TFrmPR_FontesAssociadas::selecionar(int linha) {
    grade_->setCurrentIndex(ordenado_->index(linha, 0));
}

std::optional<Combinacao> TFrmPR_FontesAssociadas::escolhida() const {
    // With the grid sorted, row 0 on screen may be row 7 of linhas; using the view's row directly
    // would answer with another record. The result is a copy, so it outlives the dialog.
    const QModelIndex atual = ordenado_->mapToSource(grade_->currentIndex());
    if (!atual.isValid()) return std::nullopt;
    return modelo_->linhas[std::size_t(atual.row())];
}

void TFrmPR_FontesAssociadas::mostrarDetalhes() {
    const auto c = escolhida();
    if (!c) {
        lbDetalhes_->clear();
        return;
    }
    lbDetalhes_->setText(textoDetalhes(*c));
}

} // namespace kavro::planejamento::ui
