/*
 * Lets a clerk type the court's code beside each unit of measure and saves the whole list at once.
 * carregar fills unidades_, and the grid's model edits that same vector through a reference, so
 * salvar can pass it to gravarUnidadesMedida without gathering anything from the grid. Cancelling
 * reads the table again over whatever was typed.
 */
#include "modules/planejamento/ui/frmrelacmedida.h"

#include "modules/planejamento/tipos_tce.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::planejamento::ui {

class ModeloUnidades : public kavro::ui::ModeloTabela {
public:
    ModeloUnidades(std::vector<UnidadeMedida>& unidades, QObject* parent)
        : ModeloTabela(parent), unidades_(unidades) {
        // Only "Cód. TCE" has a gravar function, which makes it the one column the grid can write;
        // the others just read the row.
        declararColunas({
            {.titulo = QStringLiteral("Cód. TCE"),
             .valor = [this](int l) -> QVariant { return linha(l).TCEMT_COD; },
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
             .largura = 70,
             .gravar =
                 [this](int l, const QVariant& v) {
                     // The typed text lands directly in the window's vector and is not checked
                     // here; the database judges it when saving.
                     linha(l).TCEMT_COD = v.toString();
                     return true;
                 }},
            {QStringLiteral("Sigla"), [this](int l) -> QVariant { return linha(l).SIGLA; }},
            {.titulo = QStringLiteral("Descrição"),
             .valor = [this](int l) -> QVariant { return linha(l).NOME; },
             .esticar = true},
        });
    }
    // Called once the vector has new content. The reset makes the view drop its current index
    // along with the old rows, which is why carregar sets the current cell again afterwards.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

protected:
    int contarLinhas() const override { return static_cast<int>(unidades_.size()); }

private:
    UnidadeMedida& linha(int l) const { return unidades_[std::size_t(l)]; }
    std::vector<UnidadeMedida>& unidades_;
};

namespace {

// The court's units as the window lists them beside the grid; the memo also names the
// energy unit the chooser does not offer.
QString textoUnidadesTce() {
    QStringList linhas;
    for (const auto& t : tiposTce(QStringLiteral("UNIDADE_MEDIDA")))
        if (t.codigo < 999)
            linhas << QStringLiteral("%1 - %2 ").arg(t.codigo).arg(t.descricao.trimmed());
    // These two are fixed text. The loop leaves out 999 so that it closes the list, after 14.
    linhas << QStringLiteral("14 - kWh – Energia Eletrica")
           << QStringLiteral("999 - Outras Unidades e Medidas");
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

TFrmRelacMedida::TFrmRelacMedida(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("  RELACIONAMENTO DE UNIDADE DE MEDIDA DO TCE"));
    resize(820, 520);

    modelo_ = new ModeloUnidades(unidades_, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    memo_ = new QPlainTextEdit(textoUnidadesTce(), this);
    memo_->setReadOnly(true);
    memo_->setMaximumWidth(260);

    auto* btSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    // In a dialog an auto-default button answers Enter, so without this the key could save or
    // cancel while the clerk is working in the grid.
    btSalvar->setAutoDefault(false);
    btCancelar->setAutoDefault(false);
    connect(btSalvar, &QPushButton::clicked, this, &TFrmRelacMedida::salvar);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmRelacMedida::cancelar);

    auto* lista = new QHBoxLayout;
    lista->addWidget(grade_, 1);
    lista->addWidget(memo_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btSalvar);
    botoes->addWidget(btCancelar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(lista, 1);
    v->addLayout(botoes);

    // Must come last: carregar uses both modelo_ and grade_.
    carregar();
}

TFrmRelacMedida::~TFrmRelacMedida() = default;

void TFrmRelacMedida::carregar() {
    try {
        unidades_ = lerUnidadesMedida(*dm_.Conexao());
    } catch (...) {
        // After a failed read the window still opens, with an empty grid and the error shown.
        unidades_.clear();
        AppException(std::current_exception());
    }
    modelo_->recarregar();
    if (!unidades_.empty()) grade_->setCurrentIndex(modelo_->index(0, 0));
}

bool TFrmRelacMedida::definirCodigo(int linha, const QString& codigo) {
    return modelo_->setData(modelo_->index(linha, 0), codigo, Qt::EditRole);
}

// The shortcut can fire while a cell editor still has the focus, and its text would then be
// missing from unidades_. commitData is a protected slot of the view, hence the call by name.
bool TFrmRelacMedida::salvar() {
    // The cell being typed in is posted first.
    if (QWidget* editor = QApplication::focusWidget(); editor && grade_->isAncestorOf(editor))
        QMetaObject::invokeMethod(grade_, "commitData", Q_ARG(QWidget*, editor));
    try {
        gravarUnidadesMedida(*dm_.Conexao(), unidades_);
    } catch (...) {
        // Rolled back: the clerk sees why and mends the codes still in the grid.
        AppException(std::current_exception());
        return false;
    }
    messages().show(MessageKind::Information, QStringLiteral("Alteração Salva Com Sucesso!"));
    return true;
}

// The window stays open, showing the stored codes again.
void TFrmRelacMedida::cancelar() {
    carregar();
}

} // namespace kavro::planejamento::ui
