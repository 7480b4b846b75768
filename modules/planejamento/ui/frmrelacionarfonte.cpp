#include "modules/planejamento/ui/frmrelacionarfonte.h"

#include "modules/planejamento/ui/frmpr_fontesassociadas.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::planejamento::ui {

// Must follow the order of declararColunas() below: the click handler compares with Enviado and
// selecionar() lands on CodigoTce.
enum ColunaCodigos { Enviado, CodigoTce, Vinculo, Descricao, Ano };

class ModeloCodigos : public kavro::ui::ModeloTabela {
public:
    ModeloCodigos(std::vector<CodigoAplicacao>& todos, std::function<void(std::size_t)> alterado,
                  QObject* parent)
        : ModeloTabela(parent), todos_(todos), alterado_(std::move(alterado)) {
        declararColunas({
            {.titulo = QStringLiteral("Enviado?"),
             .chave = [this](int l) -> QVariant { return linha(l).enviado(); },
             .largura = 70,
             .outros = [this](int l, int papel) -> QVariant {
                 if (papel != Qt::CheckStateRole) return {};
                 return linha(l).enviado() ? Qt::Checked : Qt::Unchecked;
             }},
            {QStringLiteral("Código TCE (F2)"),
             [this](int l) -> QVariant { return linha(l).VINCODIGO_TCE2; }},
            {QStringLiteral("Vínculo KOLV"),
             [this](int l) -> QVariant { return linha(l).codigo(); }},
            {.titulo = QStringLiteral(" Descrição"),
             .valor = [this](int l) -> QVariant { return linha(l).DESCRICAO; },
             .esticar = true},
            {.titulo = QStringLiteral("Ano Vínculo KOLV"),
             .valor = [this](int l) -> QVariant { return linha(l).TIPOREENVIO; },
             .gravar =
                 [this](int l, const QVariant& v) {
                     linha(l).TIPOREENVIO = v.toString();
                     alterado_(mostrados[std::size_t(l)]);
                     return true;
                 },
             .opcoes = {QStringLiteral("2013"), QString()}},
        });
    }
    void mostrar(std::vector<std::size_t> indices) {
        beginResetModel();
        mostrados = std::move(indices);
        endResetModel();
    }
    void linhaMudou(int l) { emit dataChanged(index(l, 0), index(l, columnCount() - 1)); }
    CodigoAplicacao& linha(int l) const { return todos_[mostrados[std::size_t(l)]]; }
    std::vector<std::size_t> mostrados;

protected:
    int contarLinhas() const override { return static_cast<int>(mostrados.size()); }

private:
    std::vector<CodigoAplicacao>& todos_;
    std::function<void(std::size_t)> alterado_;
};

TFrmRelacionarFonte::TFrmRelacionarFonte(TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm), escolher_([&dm](QWidget* p) -> std::optional<Combinacao> {
          // The chooser lives just for this call, so the combination is copied out before it is
          // destroyed. Cancelling, or confirming with no current row, gives nullopt, and
          // escolherFonte() then changes nothing.
          TFrmPR_FontesAssociadas escolha(dm, p);
          if (escolha.exec() != QDialog::Accepted) return std::nullopt;
          return escolha.escolhida();
      }) {
    setWindowTitle(QStringLiteral("RELAÇÃO DE VÍNCULOS DE APLICAÇÃO COM AS FONTES DO TCE"));
    resize(1000, 640);

    edGrupo_ = new QLineEdit(this);
    edCodigo_ = new QLineEdit(this);
    edDescricao_ = new QLineEdit(this);
    auto* filtros = new QHBoxLayout;
    const std::pair<QString, QLineEdit*> campos[] = {
        {QStringLiteral("Vínculo Gr. KOLV"), edGrupo_},
        {QStringLiteral("Vínculo Cód. KOLV"), edCodigo_},
        {QStringLiteral("Descrição"), edDescricao_},
    };
    for (const auto& [titulo, campo] : campos) {
        filtros->addWidget(new QLabel(titulo, this));
        filtros->addWidget(campo);
        connect(campo, &QLineEdit::textChanged, this, &TFrmRelacionarFonte::filtrar);
    }
    ckTodos_ = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos (Enviato TCE)"), this);
    connect(ckTodos_, &QCheckBox::clicked, this, &TFrmRelacionarFonte::marcarTodos);
    filtros->addWidget(ckTodos_);

    modelo_ = new ModeloCodigos(
        todos_, [this](std::size_t i) { alterado(i); }, this);
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    ordenado_->setSortRole(Qt::UserRole);
    grade_ = new QTableView(this);
    grade_->setModel(ordenado_);
    grade_->setAlternatingRowColors(true);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true, .ordenavel = true});
    connect(grade_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == Enviado) alternarEnviado(i.row());
    });
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmRelacionarFonte::mostrarDetalhes);

    auto* caixa = new QGroupBox(QStringLiteral("Dados Detalhados"), this);
    lbDetalhes_ = new QLabel(caixa);
    (new QVBoxLayout(caixa))->addWidget(lbDetalhes_);

    auto* btSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* btVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    btSalvar->setAutoDefault(false);
    btVoltar->setAutoDefault(false);
    connect(btSalvar, &QPushButton::clicked, this, &TFrmRelacionarFonte::salvar);
    connect(btVoltar, &QPushButton::clicked, this, &TFrmRelacionarFonte::voltar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btSalvar);
    botoes->addWidget(btVoltar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(filtros);
    v->addWidget(grade_, 1);
    v->addWidget(caixa);
    v->addLayout(botoes);

    carregar();
}

TFrmRelacionarFonte::~TFrmRelacionarFonte() = default;

void TFrmRelacionarFonte::carregar() {
    try {
        todos_ = lerCodigosAplicacao(*dm_.Conexao());
    } catch (...) {
        AppException(std::current_exception());
    }
    alterados_.clear();
    filtrar();
}

void TFrmRelacionarFonte::filtrar() {
    const FiltroCodigos f{edGrupo_->text(), edCodigo_->text(), edDescricao_->text()};
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < todos_.size(); ++i)
        if (f.aceita(todos_[i])) indices.push_back(i);
    modelo_->mostrar(std::move(indices));
    if (ordenado_->rowCount() > 0) selecionar(0);
    mostrarDetalhes();
}

std::vector<CodigoAplicacao> TFrmRelacionarFonte::mostrados() const {
    std::vector<CodigoAplicacao> r;
    for (int l = 0; l < ordenado_->rowCount(); ++l)
        r.push_back(todos_[indice(l)]);
    return r;
}

// Goes from grid row to model row through the proxy, then from model row to position. With
// mostrados {1, 4} sorted in reverse, grid row 0 is model row 1, hence position 4. The row must be
// within rowCount(): an invalid index maps to row -1 and would read outside the vector.
std::size_t TFrmRelacionarFonte::indice(int linhaMostrada) const {
    return modelo_
        ->mostrados[std::size_t(ordenado_->mapToSource(ordenado_->index(linhaMostrada, 0)).row())];
}

void TFrmRelacionarFonte::selecionar(int linha) {
    grade_->setCurrentIndex(ordenado_->index(linha, CodigoTce));
}

std::optional<std::size_t> TFrmRelacionarFonte::atual() const {
    const QModelIndex i = grade_->currentIndex();
    if (!i.isValid()) return std::nullopt;
    return indice(i.row());
}

// Common end of single-record edits: notes the record for salvar() and repaints its row. There is
// no reverse lookup, so mostrados is scanned; a record hidden by the filter is noted without a
// repaint. The repaint signal may make the proxy sort the row elsewhere, so grid row numbers taken
// earlier can be stale afterwards.
void TFrmRelacionarFonte::alterado(std::size_t i) {
    alterados_.insert(i);
    for (std::size_t l = 0; l < modelo_->mostrados.size(); ++l)
        if (modelo_->mostrados[l] == i) modelo_->linhaMudou(static_cast<int>(l));
    mostrarDetalhes();
}

void TFrmRelacionarFonte::mostrarDetalhes() {
    const auto i = atual();
    std::optional<Combinacao> c;
    // No current row, no matching combination or a failed read all end with an empty label, so
    // details of another record do not linger.
    if (i) {
        try {
            c = combinacao(*dm_.Conexao(), todos_[*i].VINCODIGO_TCE2);
        } catch (...) {
            AppException(std::current_exception());
        }
    }
    lbDetalhes_->setText(c ? textoDetalhes(*c) : QString());
}

void TFrmRelacionarFonte::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2) {
        escolherFonte();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmRelacionarFonte::escolherFonte() {
    const auto i = atual();
    if (!i) return;
    const auto escolhida = escolher_(this);
    if (!escolhida) return;
    todos_[*i].VINCODIGO_TCE2 = QString::number(escolhida->CODIGO);
    alterado(*i);
}

void TFrmRelacionarFonte::alternarEnviado(int linha) {
    if (linha < 0 || linha >= ordenado_->rowCount()) return;
    // Resolved before the flag changes: with the grid sorted by this column, the change can move
    // the record and leave linha pointing at another.
    const std::size_t i = indice(linha);
    todos_[i].ENVIADO_TCE = todos_[i].enviado() ? QStringLiteral("N") : QStringLiteral("S");
    alterado(i);
}

bool TFrmRelacionarFonte::definirDesdobramento(const QString& valor) {
    const auto i = atual();
    if (!i) return false;
    // A blank value clears the field with no check. Otherwise the combination is looked up by
    // VINCODIGO_TCE2, while the value goes into VINCODIGO_TCE; a record with no combination found
    // is accepted too. A failed read or a refusal leaves the record as it was.
    if (!valor.trimmed().isEmpty()) {
        std::optional<Combinacao> c;
        try {
            c = combinacao(*dm_.Conexao(), todos_[*i].VINCODIGO_TCE2);
        } catch (...) {
            AppException(std::current_exception());
            return false;
        }
        if (c && !c->permiteDesdobrar()) {
            messages().show(MessageKind::Warning,
                            QStringLiteral("Fonte padrão do TCE não premite desdobramento!"),
                            QStringLiteral("Aviso"));
            return false;
        }
    }
    todos_[*i].VINCODIGO_TCE = valor.trimmed();
    alterado(*i);
    return true;
}

void TFrmRelacionarFonte::marcarTodos(bool marcar) {
    if (ordenado_->rowCount() == 0) return;
    if (!messages().ask(QStringLiteral("Você está prestes a modificar a condição de envio dos "
                                       "registros para o SIM AM\rDeseja realmente executar o "
                                       "procedimento?"),
                        false, QStringLiteral("IMPORTANTE")))
        return;
    // Works on the displayed rows alone; records hidden by the filter keep their flag. Calling
    // alterado() here could re-sort the proxy in mid-loop, making some rows come up twice and
    // others not at all.
    for (int l = 0; l < ordenado_->rowCount(); ++l) {
        const std::size_t i = indice(l);
        todos_[i].ENVIADO_TCE = marcar ? QStringLiteral("S") : QStringLiteral("N");
        alterados_.insert(i);
    }
    // mostrar() takes its argument by value, so passing the model's own list copies it before the
    // member is overwritten; one reset repaints the rows.
    modelo_->mostrar(modelo_->mostrados);
}

bool TFrmRelacionarFonte::salvar() {
    std::vector<CodigoAplicacao> linhas;
    for (std::size_t i : alterados_)
        linhas.push_back(todos_[i]);
    try {
        // If this throws, alterados_ is kept, so the same records go out with the next attempt.
        gravarCodigosAplicacao(*dm_.Conexao(), linhas);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    alterados_.clear();
    messages().show(MessageKind::Information, QStringLiteral("Alteração Salva Com Sucesso!"));
    return true;
}

void TFrmRelacionarFonte::voltar() {
    alterados_.clear();
    // The qualified call is required: plain reject() is overridden below to call voltar(), which
    // would recurse without end.
    QDialog::reject();
}

// Esc and the window's close button arrive here, so they drop the pending marks as the button
// does.
void TFrmRelacionarFonte::reject() {
    voltar();
}

} // namespace kavro::planejamento::ui
