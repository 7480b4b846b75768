/*
 * Lets the budget allocation of a tender's item be corrected in a grid, one cell at a time. The
 * dialog owns the rows and the table model reads them by reference, so a change to the rows must
 * be followed by a signal from the model. Typing in the last column and choosing with F2 both end
 * in definirFicha, which checks the number against the item's entity, writes it, and only then
 * changes the row in memory.
 */
#include "modules/licitacoes/ui/frmlicitacaoitemficha.h"

#include "modules/licitacoes/ui/frmlocalizaficha.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tamanhonatela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {

// Table model over the dialog's own vector: it keeps a reference, not a copy, so the vector must
// be the same object for as long as the model is used. Edits do not touch the rows here; they go
// to the callback.
class ModeloItensFicha : public kavro::ui::ModeloTabela {
public:
    ModeloItensFicha(const std::vector<ItemFicha>& linhas,
                     std::function<bool(int, const QString&)> gravar, QObject* parent)
        : ModeloTabela(parent), linhas_(linhas) {
        auto texto = [this](auto campo) {
            // Turns a field reader into a cell reader by row number. The row is looked up at each
            // call, so the cell follows the vector's present content.
            return [this, campo](int l) -> QVariant { return campo(linhas_[std::size_t(l)]); };
        };
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        // The order of these columns must match the dialog's enum Coluna, which is used to address
        // cells: Ficha is its ninth name, value 8, and the ninth column here.
        declararColunas({
            {QStringLiteral("Processo"), texto([](const ItemFicha& i) { return i.PROCLIC; })},
            {.titulo = QStringLiteral("Nº Licitação"),
             .valor = texto([](const ItemFicha& i) { return i.NUMLIC; }),
             .alinhamento = direita},
            {.titulo = QStringLiteral("Número"),
             .valor = texto([](const ItemFicha& i) { return i.NUMPRO; }),
             .alinhamento = direita},
            {.titulo = QStringLiteral("Ano"),
             .valor = texto([](const ItemFicha& i) { return i.ANO; }),
             .alinhamento = direita},
            {.titulo = QStringLiteral("Modalidade"),
             .valor = texto([](const ItemFicha& i) { return i.LICIT; }),
             .largura = 170},
            {.titulo = QStringLiteral("Item"),
             .valor = texto([](const ItemFicha& i) { return i.ITEM; }),
             .alinhamento = direita},
            {QStringLiteral("Produto"), texto([](const ItemFicha& i) { return i.CADPRO; })},
            {.titulo = QStringLiteral("Descrição"),
             .valor = texto([](const ItemFicha& i) { return i.DISC1; }),
             .esticar = true},
            {.titulo = QStringLiteral("Ficha"),
             .valor = texto([](const ItemFicha& i) {
                 // An item without an allocation gives an empty cell; the optional is read only
                 // when it holds a number.
                 return i.FICHA ? QString::number(*i.FICHA) : QString();
             }),
             .alinhamento = direita,
             .largura = 70,
             .gravar = [gravar](int l, const QVariant& v) { return gravar(l, v.toString()); }},
        });
    }
    // The vector is replaced outside the model, so a full reset is what makes the view ask again
    // for the row count and the cells.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

protected:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }

private:
    const std::vector<ItemFicha>& linhas_;
};

// The finder starts as the modal localizarFicha window; setLocalizador can put another function in
// its place, and localizar uses whichever is set.
TFrmLicitacaoItemFicha::TFrmLicitacaoItemFicha(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm),
      localizador_([&dm](int empresa, QWidget* p) { return localizarFicha(dm, empresa, p); }) {
    setWindowTitle(QStringLiteral("ITENS DE LICITAÇÕES (CORREÇÃO DE FICHA DE DESPESA)."));
    kavro::ui::redimensionarNaTela(*this, {1100, 600});

    modelo_ = new ModeloItensFicha(
        linhas_, [this](int l, const QString& f) { return definirFicha(l, f); }, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TFrmLicitacaoItemFicha::localizar);

    auto* dica = new QLabel(QStringLiteral("Digite no campo \"Ficha\" a ficha de despesa do item, "
                                           "ou tecle F2 para localizá-la."),
                            this);
    dica->setWordWrap(true);
    auto* btFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btFechar->setAutoDefault(false);
    connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(dica, 1);
    rodape->addWidget(btFechar);

    auto* v = new QVBoxLayout(this);
    v->addWidget(grade_, 1);
    v->addLayout(rodape);

    try {
        // Assigning into the member keeps the model's reference valid. If the read throws, the
        // vector stays empty and the window opens with no rows.
        linhas_ = lerItensFicha(*dm_.Conexao());
    } catch (...) {
        AppException(std::current_exception());
    }
    modelo_->recarregar();
    // Starts on the first row's allocation cell, the only editable column, so there is a current
    // row for F2.
    if (!linhas_.empty()) grade_->setCurrentIndex(modelo_->index(0, Ficha));
}

TFrmLicitacaoItemFicha::~TFrmLicitacaoItemFicha() = default;

// Answers true only when the allocation was found and written. A row out of range, a refused
// number or a database error gives false and leaves the row in memory as it was.
bool TFrmLicitacaoItemFicha::definirFicha(int linha, const QString& ficha) {
    if (linha < 0 || linha >= static_cast<int>(linhas_.size())) return false;
    ItemFicha& item = linhas_[std::size_t(linha)];
    try {
        const auto valida = fichaDaEntidade(*dm_.Conexao(), item.EMPRESA, ficha);
        if (!valida) {
            messages().show(MessageKind::Warning, kFichaInexistente, QStringLiteral("Aviso"));
            return false;
        }
        gravarFichaItem(*dm_.Conexao(), item.NUMLIC, item.ITEM, *valida);
        // Set after the write, so an exception there skips it and the grid goes on showing the
        // stored allocation.
        item.FICHA = *valida;
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    // The row was changed behind the model, so the single cell is announced; this also refreshes
    // the grid when the number came from the finder and not from the cell's editor.
    const QModelIndex celula = modelo_->index(linha, Ficha);
    emit modelo_->dataChanged(celula, celula);
    return true;
}

void TFrmLicitacaoItemFicha::localizar() {
    if (linhas_.empty()) {
        messages().show(MessageKind::Warning, QStringLiteral("Não existe registro para localizar!"),
                        QStringLiteral("Aviso"));
        return;
    }
    // With no current cell the row is -1, which is raised to 0, so F2 then works on the first row;
    // the list is known not to be empty here.
    const int linha = std::max(0, grade_->currentIndex().row());
    // The finder is given the row's own entity, since the list may be searched per entity. An
    // empty answer changes nothing; a number such as 45 is passed on as the text "45" and checked
    // like a typed one.
    if (const auto ficha = localizador_(linhas_[std::size_t(linha)].EMPRESA, this))
        definirFicha(linha, QString::number(*ficha));
}

} // namespace kavro::licitacoes::ui
