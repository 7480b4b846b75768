/*
 * Offers the court's pairs of indicator type and nature and keeps the confirmed one in escolhido_.
 * The model and confirmar read the same list from tiposNaturezaIndicador, so a grid row number is
 * also a position in that list. montarEscolha receives confirmar and fechar as callbacks and
 * returns the grid.
 */
#include "modules/planejamento/ui/frmtiponaturindicador.h"

#include "modules/planejamento/ui/escolhatipo.h"
#include "shell/ui/modelotabela.h"

#include <QLabel>
#include <QTableView>

namespace kavro::planejamento::ui {

namespace {

class ModeloTiposNatureza : public kavro::ui::ModeloTabela {
public:
    explicit ModeloTiposNatureza(QObject* parent) : ModeloTabela(parent) {
        declararColunas({
            {.titulo = QStringLiteral("Tipo"),
             .valor = [](int l) -> QVariant { return tipos()[std::size_t(l)].tipo; },
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
             .largura = 60},
            {.titulo = QStringLiteral("Natureza"),
             .valor = [](int l) -> QVariant { return tipos()[std::size_t(l)].natureza; },
             .esticar = true},
        });
    }

protected:
    int contarLinhas() const override { return static_cast<int>(tipos().size()); }

private:
    static const std::vector<TipoNaturezaIndicador>& tipos() { return tiposNaturezaIndicador(); }
};

} // namespace

TFrmTipoNaturIndicador::TFrmTipoNaturIndicador(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tipos de Indicador X Natureza"));
    resize(620, 420);
    // Type names come first, then a blank line, then the nature names, one to a line.
    auto* nomes =
        new QLabel(nomesTiposIndicador().join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                       nomesNaturezasIndicador().join(QLatin1Char('\n')),
                   this);
    nomes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grade_ = montarEscolha(
        *this, new ModeloTiposNatureza(this), nomes, [this] { confirmar(); }, [this] { fechar(); });
}

int TFrmTipoNaturIndicador::linhas() const {
    return grade_->model()->rowCount();
}

void TFrmTipoNaturIndicador::selecionar(int linha) {
    grade_->setCurrentIndex(grade_->model()->index(linha, 0));
}

void TFrmTipoNaturIndicador::confirmar() {
    const QModelIndex i = grade_->currentIndex();
    // With no current row nothing is chosen and the dialog stays open.
    if (!i.isValid()) return;
    // Valid only while the grid shows the list in its own order; a sorting proxy would need the
    // row mapped back first.
    escolhido_ = tiposNaturezaIndicador()[std::size_t(i.row())];
    accept();
}

void TFrmTipoNaturIndicador::fechar() {
    // Drops an earlier choice, so a caller that reads escolhido after closing gets nothing.
    escolhido_.reset();
    reject();
}

} // namespace kavro::planejamento::ui
