/*
 * Offers one of the court's code lists, picked by key, and keeps the confirmed entry in
 * escolhido_. The model and confirmar share tipos_, so the current grid row indexes the list
 * directly.
 */
#include "modules/planejamento/ui/frmtipotodos.h"

#include "modules/planejamento/ui/escolhatipo.h"
#include "shell/ui/modelotabela.h"

#include <QTableView>

namespace kavro::planejamento::ui {

namespace {

class ModeloTipos : public kavro::ui::ModeloTabela {
public:
    ModeloTipos(const std::vector<TipoTce>& tipos, QObject* parent)
        : ModeloTabela(parent), tipos_(tipos) {
        declararColunas({
            {.titulo = QStringLiteral("Código"),
             .valor = [this](int l) -> QVariant { return tipos_[std::size_t(l)].codigo; },
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
             .largura = 60},
            {.titulo = QStringLiteral("Descrição"),
             .valor = [this](int l) -> QVariant { return tipos_[std::size_t(l)].descricao; },
             .esticar = true},
        });
    }

protected:
    int contarLinhas() const override { return static_cast<int>(tipos_.size()); }

private:
    // A reference to the window's list, not a copy.
    const std::vector<TipoTce>& tipos_;
};

} // namespace

// tipos_ is itself a reference, so the list tiposTce gives must outlive the dialog. It is bound
// before the body runs because the model created there needs it.
TFrmTipoTodos::TFrmTipoTodos(const QString& chave, QWidget* parent)
    : QDialog(parent), tipos_(tiposTce(chave)) {
    setWindowTitle(QStringLiteral("Tipos TCE"));
    resize(460, 420);
    grade_ = montarEscolha(
        *this, new ModeloTipos(tipos_, this), nullptr, [this] { confirmar(); },
        [this] { fechar(); });
}

int TFrmTipoTodos::linhas() const {
    return grade_->model()->rowCount();
}

void TFrmTipoTodos::selecionar(int linha) {
    grade_->setCurrentIndex(grade_->model()->index(linha, 0));
}

void TFrmTipoTodos::confirmar() {
    const QModelIndex i = grade_->currentIndex();
    // Without a current row the dialog stays open and escolhido_ keeps its value.
    if (!i.isValid()) return;
    escolhido_ = tipos_[std::size_t(i.row())];
    accept();
}

void TFrmTipoTodos::fechar() {
    // Cleared before rejecting, so the caller finds no choice to apply.
    escolhido_.reset();
    reject();
}

} // namespace kavro::planejamento::ui
