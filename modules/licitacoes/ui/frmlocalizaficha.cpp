/*
 * Finds one budget allocation among those of an entity. localizarFicha reads them all once and
 * hands them to a modal window, which keeps the full set and a filtered copy; the grid shows the
 * copy. Each change of the search text rebuilds that copy in memory, without going back to the
 * database. The choice is stored before the window closes and read after it has.
 */
#include "modules/licitacoes/ui/frmlocalizaficha.h"

#include "shell/apperror.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"
#include "shell/ui/tabulacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::licitacoes::ui {

// Read-only table model over the dialog's filtered vector, held by reference; recarregar must
// follow every change to that vector.
class ModeloFichas : public kavro::ui::ModeloTabela {
public:
    ModeloFichas(const std::vector<FichaDespesa>& linhas, QObject* parent)
        : ModeloTabela(parent), linhas_(linhas) {
        auto texto = [this](auto campo) {
            return [this, campo](int l) -> QVariant { return campo(linhas_[std::size_t(l)]); };
        };
        declararColunas({
            {.titulo = QStringLiteral("Ficha"),
             .valor = texto([](const FichaDespesa& f) { return f.FICHA; }),
             .alinhamento = Qt::AlignRight | Qt::AlignVCenter},
            {QStringLiteral("Órgão"), texto([](const FichaDespesa& f) { return f.ORGAO; })},
            {QStringLiteral("Unidade"), texto([](const FichaDespesa& f) { return f.UNIDADE; })},
            {QStringLiteral("Funcional"), texto([](const FichaDespesa& f) { return f.FUNCIONAL; })},
            {.titulo = QStringLiteral("Natureza"),
             .valor = texto([](const FichaDespesa& f) { return f.NATUREZA; }),
             .esticar = true},
        });
    }
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

protected:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }

private:
    const std::vector<FichaDespesa>& linhas_;
};

TFrmLocalizaFicha::TFrmLocalizaFicha(std::vector<FichaDespesa> fichas, QWidget* parent)
    : QDialog(parent), todas_(std::move(fichas)) {
    setWindowTitle(QStringLiteral("Localizar Ficha"));
    resize(620, 420);
    edFiltro_ = new QLineEdit(this);
    modelo_ = new ModeloFichas(linhas_, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_);
    connect(edFiltro_, &QLineEdit::textChanged, this, &TFrmLocalizaFicha::filtrar);
    connect(grade_, &QTableView::doubleClicked, this, [this] { confirmar(); });

    auto* btConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    // Without auto-default, pressing Enter in the search field does not trigger either button.
    btConfirmar->setAutoDefault(false);
    btCancelar->setAutoDefault(false);
    connect(btConfirmar, &QPushButton::clicked, this, &TFrmLocalizaFicha::confirmar);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btConfirmar);
    botoes->addWidget(btCancelar);

    auto* v = new QVBoxLayout(this);
    v->addWidget(kavro::ui::rotulo(QStringLiteral("&Localizar"), edFiltro_, this));
    v->addWidget(edFiltro_);
    v->addWidget(grade_, 1);
    v->addLayout(botoes);
    // The text signal fires only on a change, so the first fill is made by hand, once the field,
    // model and grid exist. With no text it copies every allocation.
    filtrar();
}

TFrmLocalizaFicha::~TFrmLocalizaFicha() = default;

// The number matches by its beginning, the other columns anywhere and with case respected. Typing
// "12" keeps allocations 12 and 120; 312 stays only if another of its columns contains "12".
void TFrmLocalizaFicha::filtrar() {
    const QString t = edFiltro_->text().trimmed();
    linhas_.clear();
    for (const auto& f : todas_)
        if (t.isEmpty() || QString::number(f.FICHA).startsWith(t) || f.ORGAO.contains(t) ||
            f.UNIDADE.contains(t) || f.FUNCIONAL.contains(t) || f.NATUREZA.contains(t))
            linhas_.push_back(f);
    modelo_->recarregar();
    // The reset drops the current cell, so the first match is selected again and can be confirmed
    // directly.
    if (!linhas_.empty()) grade_->setCurrentIndex(modelo_->index(0, 0));
}

void TFrmLocalizaFicha::confirmar() {
    const int l = grade_->currentIndex().row();
    // With no match there is no current cell and the row is -1: the window stays open with nothing
    // chosen. The row counts within the filtered rows, not the full set.
    if (l < 0 || l >= static_cast<int>(linhas_.size())) return;
    escolha_ = linhas_[std::size_t(l)].FICHA;
    accept();
}

std::optional<int> localizarFicha(TDM& dm, int empresa, QWidget* parent) {
    std::vector<FichaDespesa> fichas;
    try {
        fichas = lerFichasDespesa(*dm.Conexao(), empresa);
    } catch (...) {
        // A failed read is reported and then looks to the caller just like a cancelled search.
        AppException(std::current_exception());
        return std::nullopt;
    }
    TFrmLocalizaFicha janela(std::move(fichas), parent);
    janela.exec();
    // The result of exec is not needed: only confirmar fills the choice, so cancelling leaves it
    // empty.
    return janela.escolha();
}

} // namespace kavro::licitacoes::ui
