/*
 * Shows the asset records in a filtered grid and writes each asset type to the database as soon as
 * it is typed. A filter change runs recarregar, which replaces bens_, resets the model and
 * refreshes the warning under the grid. An edit goes from the model's first column to digitarTipo,
 * the same path taken by a type picked with F2. A type the database refuses stays in pendentes_,
 * keyed by asset code, and is shown over the stored one. The model reads the window's containers
 * by reference, so the window must notify it after changing them.
 */
#include "modules/patrimonio/ui/frmalterapat.h"

#include "modules/patrimonio/ui/frmrelacionartipobens.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tamanhonatela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::patrimonio::ui {

namespace {

// An absent number becomes an empty cell, so it cannot be mistaken for a real 0.
QString numero(const std::optional<int>& v) {
    return v ? QString::number(*v) : QString();
}

// Indexed from zero, so month m is kMeses[m - 1].
const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                              "Maio",     "Junho",     "Julho",    "Agosto",
                              "Setembro", "Outubro",   "Novembro", "Dezembro"};

} // namespace

// Presents the window's rows without owning or copying them: the references follow whatever bens_,
// pendentes_ and agrupamento_ hold at the moment a cell is drawn. Only the type column has a
// gravar, and it hands the text to the window instead of changing the row itself.
class ModeloBens : public kavro::ui::ModeloTabela {
public:
    ModeloBens(TFrmAlteraPat& janela, const std::vector<BemCadastro>& bens,
               const std::map<int, QString>& pendentes, const TabelaAgrupamentoBem& agrupamento)
        : ModeloTabela(&janela), bens_(bens), pendentes_(pendentes), agrupamento_(agrupamento) {
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        const auto centro = Qt::AlignCenter;
        declararColunas({
            {.titulo = QStringLiteral("Tipo de Bem KOLV (F2)"),
             .valor = [this](int l) -> QVariant {
                 // A refused text takes precedence over the stored type: with 12 stored and 99
                 // refused, the cell shows 99 until another type is saved or the edits are
                 // cancelled.
                 const auto p = pendentes_.find(bem(l).codigo);
                 return p != pendentes_.end() ? p->second : numero(bem(l).tipo);
             },
             .chave = [this](int l) -> QVariant { return bem(l).tipo.value_or(-1); },
             .alinhamento = direita,
             .largura = 150,
             .gravar = [&janela](int l,
                                 const QVariant& v) { return janela.digitarTipo(l, v.toString()); },
             .outros = [this](int l, int papel) { return corDoTipo(l, papel); }},
            {.titulo = QStringLiteral("Detalhamento TCE"),
             .valor = [this](int l) -> QVariant { return numero(bem(l).detalhamento); },
             .alinhamento = direita,
             .largura = 120},
            {.titulo = QStringLiteral("Código PCASP "),
             .valor = [this](int l) -> QVariant { return bem(l).conta; },
             .largura = 170},
            {.titulo = QStringLiteral("Código do Bem"),
             .valor = [this](int l) -> QVariant { return bem(l).codigo; },
             .alinhamento = direita,
             .largura = 95},
            {.titulo = QStringLiteral("Grupo"),
             .valor = [this](int l) -> QVariant { return numero(bem(l).grupo); },
             .alinhamento = direita,
             .largura = 55},
            {.titulo = QStringLiteral("Chapa"),
             .valor = [this](int l) -> QVariant { return bem(l).chapa; },
             .largura = 70},
            {.titulo = QStringLiteral("Data de Aquisição"),
             .valor = [this](int l) -> QVariant {
                 // The acquisition date is optional, and an asset without one gets an empty cell.
                 return bem(l).aquisicao ? QString::fromStdString(bem(l).aquisicao->toText())
                                         : QString();
             },
             .alinhamento = centro,
             .largura = 110},
            {.titulo = QStringLiteral("Sequência TCE"),
             .valor = [this](int l) -> QVariant { return numero(bem(l).seqTce); },
             .alinhamento = direita,
             .largura = 95},
            {.titulo = QStringLiteral("Descrição"),
             .valor = [this](int l) -> QVariant { return bem(l).descricao; },
             .largura = 170,
             .outros = [this](int l, int papel) -> QVariant {
                 // The column is narrower than many descriptions can be, so the tooltip carries
                 // the whole text; other roles get no answer here.
                 return papel == Qt::ToolTipRole ? QVariant(bem(l).descricao) : QVariant();
             }},
            {.titulo = QStringLiteral("Categ."),
             .valor = [this](int l) -> QVariant {
                 return QString::fromStdString(bem(l).classificacao.categoria);
             },
             .alinhamento = centro,
             .largura = 50},
            {.titulo = QStringLiteral("Nat."),
             .valor = [this](int l) -> QVariant {
                 return QString::fromStdString(bem(l).classificacao.natureza);
             },
             .alinhamento = centro,
             .largura = 45},
            {.titulo = QStringLiteral("Util."),
             .valor = [this](int l) -> QVariant {
                 return QString::fromStdString(bem(l).classificacao.utilizacao);
             },
             .alinhamento = centro,
             .largura = 45},
        });
    }
    // The rows are in the window's vector, so there is nothing to load here. The reset makes the
    // views read the row count again and drop their current index, which is why the window selects
    // a row afterwards.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    // Announces the whole row, because a new type also changes the detailing column and the
    // colour, not just the edited cell.
    void linhaMudou(int l) { emit dataChanged(index(l, 0), index(l, columnCount() - 1)); }

protected:
    int contarLinhas() const override { return static_cast<int>(bens_.size()); }

private:
    // Does no range check: l must be a row below contarLinhas().
    const BemCadastro& bem(int l) const { return bens_[static_cast<std::size_t>(l)]; }
    // Answers the extra roles of the type cell. A pending row gets its tooltip and italic font
    // first, then goes on to the background test like the others.
    QVariant corDoTipo(int l, int papel) const {
        if (pendentes_.count(bem(l).codigo)) {
            if (papel == Qt::ToolTipRole)
                return QStringLiteral("Tipo digitado e não gravado: a base de dados o recusou.");
            if (papel == Qt::FontRole) {
                QFont f;
                f.setItalic(true);
                return f;
            }
        }
        if (papel != Qt::BackgroundRole) return {};
        // The colour judges the stored record, not the refused text, since a refusal leaves bens_
        // untouched. A valid row answers nothing and keeps the grid's alternating colours.
        switch (situacaoBem(bem(l), agrupamento_)) {
        case SituacaoBem::SemCategoria:
            return TFrmAlteraPat::corSemCategoria();
        case SituacaoBem::AgrupamentoInvalido:
            return TFrmAlteraPat::corAgrupamentoInvalido();
        case SituacaoBem::Valida:
            break;
        }
        return {};
    }

    const std::vector<BemCadastro>& bens_;
    const std::map<int, QString>& pendentes_;
    const TabelaAgrupamentoBem& agrupamento_;
};

// Used by both the grid cells and the legend, so a change here keeps the two in step.
QColor TFrmAlteraPat::corSemCategoria() {
    return QColor(255, 190, 110);
}

QColor TFrmAlteraPat::corAgrupamentoInvalido() {
    return QColor(255, 128, 128);
}

namespace {

// The two labels are created without a parent; they get one when the row's layout is added to the
// window's layout.
QLabel* legenda(const QColor& cor, const QString& texto, QHBoxLayout* linha) {
    auto* amostra = new QLabel;
    amostra->setFixedSize(16, 16);
    amostra->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid gray;").arg(cor.name()));
    auto* rotulo = new QLabel(texto);
    linha->addWidget(amostra);
    linha->addWidget(rotulo);
    return rotulo;
}

} // namespace

// Builds the widgets, connects them, then loads the tables and the years, and only at the end
// reads the assets. The model is created while agrupamento_ is still empty, which works because it
// holds a reference and the first rows arrive after the load.
TFrmAlteraPat::TFrmAlteraPat(std::shared_ptr<db::Connection> conexao, const QString& pastaDados,
                             QWidget* parent)
    : QDialog(parent), conexao_(std::move(conexao)), pastaDados_(pastaDados) {
    setWindowTitle(QStringLiteral("  ALTERAÇÃO DO CADASTRO DE BENS"));
    auto* v = new QVBoxLayout(this);

    descricao_ = new QLineEdit;
    conta_ = new QLineEdit;
    conta_->setMaxLength(20);
    ano_ = new QComboBox;
    mes_ = new QComboBox;
    // Index 0 means no month filter; recarregar tests the index, not the text.
    mes_->addItem(QStringLiteral("   Todos"));
    // The number must stay the first two characters, because recarregar reads the month back from
    // them: "03 - Março" gives 3.
    for (int m = 1; m <= 12; ++m)
        mes_->addItem(QStringLiteral("%1 - %2").arg(m, 2, 10, QChar('0')).arg(kMeses[m - 1]));
    grupo_ = new QLineEdit;
    // Nine digits at most always fit an int, so the toInt in recarregar cannot overflow on what
    // the field accepts.
    grupo_->setValidator(new QIntValidator(0, 999999999, grupo_));
    chapa_ = new QLineEdit;
    categoria_ = new QLineEdit;
    categoria_->setMaxLength(4);
    auto* filtros = new QGridLayout;
    const std::pair<const char*, QWidget*> campos[] = {{"Descrição do Bem", descricao_},
                                                       {"Código PCASP (Ex: 1231%)", conta_},
                                                       {"Ano", ano_},
                                                       {"Mês de Referência", mes_},
                                                       {"Grupo", grupo_},
                                                       {"Chapa", chapa_},
                                                       {"Categoria TCE", categoria_}};
    int coluna = 0;
    // Position in campos decides the grid column, so the two stretches set below belong to the
    // description and the account.
    for (const auto& [titulo, campo] : campos) {
        filtros->addWidget(new QLabel(QString::fromUtf8(titulo)), 0, coluna);
        filtros->addWidget(campo, 1, coluna);
        ++coluna;
    }
    filtros->setColumnStretch(0, 3);
    filtros->setColumnStretch(1, 2);
    v->addLayout(filtros);

    modelo_ = new ModeloBens(*this, bens_, pendentes_, agrupamento_);
    grade_ = new QTableView;
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    grade_->setAlternatingRowColors(true);
    // The grid receives its key presses before the dialog does, so F2 has to be caught on the grid
    // itself.
    grade_->installEventFilter(this);
    v->addWidget(grade_, 1);

    auto* legendas = new QHBoxLayout;
    legenda(corSemCategoria(),
            QStringLiteral("Itens com Conta Contábil inexistente no quadro "
                           "ContaContabilXTipoCategoriaBem do TCE"),
            legendas);
    legendas->addSpacing(20);
    legenda(corAgrupamentoInvalido(),
            QStringLiteral("Itens com Tipo de Bem KOLV ou Detalhamento do TCE Errado"), legendas);
    legendas->addStretch();
    v->addLayout(legendas);
    descricaoTce_ = new QLabel;
    aviso_ = new QLabel;
    aviso_->setWordWrap(true);
    v->addWidget(descricaoTce_);
    v->addWidget(aviso_);

    auto* botoes = new QHBoxLayout;
    auto* cancelarBt = new QPushButton(QStringLiteral("Cancela&r"));
    auto* sairBt = new QPushButton(QStringLiteral("Sair (Esc)"));
    // Buttons in a QDialog are auto-default, so without this Enter in a filter field could press
    // Cancelar or Sair.
    for (QPushButton* b : {cancelarBt, sairBt})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(cancelarBt);
    botoes->addWidget(sairBt);
    v->addLayout(botoes);
    kavro::ui::redimensionarNaTela(*this, {1280, 680});

    connect(cancelarBt, &QPushButton::clicked, this, &TFrmAlteraPat::cancelar);
    connect(sairBt, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {descricao_, conta_, grupo_, chapa_, categoria_})
        connect(e, &QLineEdit::textChanged, this, &TFrmAlteraPat::recarregar);
    for (QComboBox* c : {ano_, mes_})
        connect(c, &QComboBox::currentIndexChanged, this, &TFrmAlteraPat::recarregar);
    // Must come after setModel, which gives the view a new selection model; a connection made to
    // the earlier one would not follow the grid.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmAlteraPat::mostrarAviso);

    // A missing and an unreadable file get the same message. The window opens all the same, with
    // the detailing descriptions blank.
    if (detalhamento_.carregar(pastaDados_) != EstadoTabela::Carregada)
        messages().show(MessageKind::Information,
                        QStringLiteral("Arquivo XML não encontrado, faça o Download do "
                                       "Módulo:\r\rArquivos Auxiliares (Tabdef)\r\rInstale a "
                                       "Atualização "),
                        QStringLiteral("ATENÇÃO"));
    // Without the grouping table the window still works; the groupings go unjudged.
    agrupamento_.carregar(pastaDados_);
    // The combo signals are already connected, and adding the first item to an empty combo moves
    // its index from -1 to 0. The flag keeps that from starting a read before the years are in.
    carregando_ = true;
    ano_->addItem(QStringLiteral("Todos"));
    try {
        for (int a : anosDeAquisicao(*conexao_))
            ano_->addItem(QString::number(a));
    } catch (...) {
        AppException(std::current_exception());
    }
    carregando_ = false;
    recarregar();
}

TFrmAlteraPat::~TFrmAlteraPat() = default;

// Reads the assets again with the current filters and tries to stay on the same asset. It runs on
// each keystroke in a filter field. pendentes_ is left alone, so a refused type reappears when its
// asset comes back into the list.
void TFrmAlteraPat::recarregar() {
    if (carregando_) return;
    FiltroBem f;
    f.descricao = descricao_->text();
    f.conta = conta_->text();
    if (ano_->currentIndex() > 0) f.ano = ano_->currentText().toInt();
    if (mes_->currentIndex() > 0) f.mes = mes_->currentText().left(2).toInt();
    bool ok = false;
    // Empty text fails the conversion and leaves the group filter unset, so it is not taken as
    // group 0.
    const int grupo = grupo_->text().trimmed().toInt(&ok);
    if (ok) f.grupo = grupo;
    f.chapa = chapa_->text();
    f.categoria = categoria_->text();
    // The asset code is taken before bens_ is replaced, because the same row number may belong to
    // another asset afterwards; -1 stands for no current row.
    const int codigoAtual = linhaAtual() >= 0 ? bens_[std::size_t(linhaAtual())].codigo : -1;
    try {
        bens_ = lerBensCadastro(*conexao_, f);
    } catch (...) {
        // Clears the old rows so that the grid does not show results of an earlier filter under
        // the new one.
        bens_.clear();
        AppException(std::current_exception());
    }
    modelo_->recarregar();
    // If asset 345 moves from row 7 to row 2, row 2 is selected; if it is no longer listed, the
    // first row is.
    int linha = 0;
    for (std::size_t i = 0; i < bens_.size(); ++i)
        if (bens_[i].codigo == codigoAtual) linha = static_cast<int>(i);
    if (!bens_.empty()) grade_->setCurrentIndex(modelo_->index(linha, 0));
    // Called directly because an empty list sets no current row, and the old warning would
    // otherwise remain.
    mostrarAviso();
}

// Gives -1 when there is no current row or when it lies beyond bens_, so callers can index the
// vector after testing for a negative.
int TFrmAlteraPat::linhaAtual() const {
    const int l = grade_->currentIndex().row();
    return l >= 0 && l < static_cast<int>(bens_.size()) ? l : -1;
}

void TFrmAlteraPat::mostrarAviso() {
    const int l = linhaAtual();
    if (l < 0) {
        descricaoTce_->clear();
        aviso_->clear();
        return;
    }
    const BemCadastro& b = bens_[std::size_t(l)];
    const bool semCategoria = b.classificacao.categoria.empty();
    // The description needs both a category and a detailing code; a code missing from the table
    // also gives empty text.
    descricaoTce_->setText(
        !semCategoria && b.detalhamento ? detalhamento_.descricao(*b.detalhamento) : QString());
    const AvisoBem a = avisoDoBem(b, agrupamento_);
    aviso_->setText(a.texto);
    // Two reds tell the cases apart: the plain one for an asset without a category, the lighter
    // one for other red warnings. An empty style sheet restores the normal colour.
    aviso_->setStyleSheet(a.vermelho ? (semCategoria ? QStringLiteral("color: red;")
                                                     : QStringLiteral("color: rgb(255, 85, 85);"))
                                     : QString());
}

// Answers false when the row is invalid or the type does not exist, and true when it was saved,
// was unchanged or was refused by the database. In that last case the text is kept as pending, so
// true does not mean that it was written.
bool TFrmAlteraPat::digitarTipo(int linha, const QString& tipo) {
    if (linha < 0 || linha >= static_cast<int>(bens_.size())) return false;
    BemCadastro& b = bens_[std::size_t(linha)];
    bool ok = false;
    const int codigo = tipo.trimmed().toInt(&ok);
    const auto naoExiste = [] {
        messages().show(MessageKind::Error, QStringLiteral("Tipo de Bem não existe."),
                        QStringLiteral("Erro"));
        return false;
    };
    if (!ok) return naoExiste();
    // The pending test matters: with 12 stored and 99 refused, typing 12 again must still go
    // through the save, or the row would keep showing 99.
    if (b.tipo == codigo && !pendentes_.count(b.codigo)) return true; // nothing changed
    const AlteracaoTipo r = alterarTipoBem(*conexao_, b.codigo, codigo);
    switch (r.resultado) {
    case AlteracaoTipo::Resultado::TipoInexistente:
        return naoExiste();
    case AlteracaoTipo::Resultado::Recusada: {
        // Nothing was written: the row keeps what was typed, to be typed again or cancelled.
        pendentes_[b.codigo] = tipo.trimmed();
        messages().show(MessageKind::Error, QStringLiteral("O seguinte erro ocorreu:") + r.erro,
                        QStringLiteral("Erro"));
        // The reason was already shown in full above, so the general "Ocorreram Problemas..."
        // message is left out and only the more specific translations follow.
        for (const MensagemErro& m : Traduzir_Erro_Banco(r.erro))
            if (!m.texto.startsWith(QStringLiteral("Ocorreram Problemas...")))
                messages().show(m.tipo, m.texto, m.titulo);
        modelo_->linhaMudou(linha);
        return true;
    }
    case AlteracaoTipo::Resultado::Gravada:
        break;
    }
    // The mark goes before the repaint, otherwise the cell would still show the refused text. The
    // row in memory then takes the new type and its detailing, without a new read of the list.
    pendentes_.erase(b.codigo);
    aplicarTipo(b, codigo, r.detalhamento);
    modelo_->linhaMudou(linha);
    // The edited row need not be the current one, and the warning describes the current one.
    if (linha == linhaAtual()) mostrarAviso();
    return true;
}

// A row outside the list answers false instead of indexing past bens_.
bool TFrmAlteraPat::pendente(int linha) const {
    return linha >= 0 && linha < static_cast<int>(bens_.size()) &&
           pendentes_.count(bens_[std::size_t(linha)].codigo) > 0;
}

// Narrows the relation window to the detailing codes that suit the current asset; with no current
// row or no range for it, the wide 1 to 999999 is used.
std::pair<int, int> TFrmAlteraPat::faixaParaRelacao() const {
    const int l = linhaAtual();
    if (l >= 0)
        if (const auto f = faixaDoBem(bens_[std::size_t(l)], agrupamento_)) return *f;
    return {1, 999999};
}

void TFrmAlteraPat::escolherTipoNaRelacao() {
    // The row is fixed before the modal window opens, so the chosen type goes to the asset from
    // which it was called.
    const int l = linhaAtual();
    if (l < 0) return;
    const auto [de, ate] = faixaParaRelacao();
    TFrmRelacionarTipoBens relacao(conexao_, pastaDados_, this);
    relacao.definirFaixa(de, ate);
    if (relacao.exec() != QDialog::Accepted) return;
    // Goes through digitarTipo, so a picked type gets the same checks, refusal handling and
    // repaint as a typed one.
    if (const auto t = relacao.tipoAtual()) digitarTipo(l, QString::number(t->codigo));
}

// Forgets the refused texts and clears the filters. Types already saved are not undone, since each
// was written when it was entered.
void TFrmAlteraPat::cancelar() {
    pendentes_.clear();
    // Each field cleared would otherwise trigger its own read; the flag holds them back in favour
    // of the single one at the end.
    carregando_ = true;
    for (QLineEdit* e : {descricao_, conta_, grupo_, chapa_, categoria_})
        e->clear();
    ano_->setCurrentIndex(0);
    mes_->setCurrentIndex(0);
    carregando_ = false;
    recarregar();
}

// Covers F2 while the focus is outside the grid, for instance in a filter field.
void TFrmAlteraPat::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2) {
        escolherTipoNaRelacao();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFrmAlteraPat::eventFilter(QObject* objeto, QEvent* e) {
    // F2 in the grid opens the relation window instead of editing the cell.
    if (objeto == grade_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
        // Returning true consumes the key, so the grid does not start its own editor and the key
        // does not travel on to keyPressEvent, which would open the window a second time.
        escolherTipoNaRelacao();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

} // namespace kavro::patrimonio::ui
