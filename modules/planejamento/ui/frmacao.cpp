/*
 * Lets the user filter the plan's actions and change three fields of each, saving one row at a
 * time. The actions sit in acoes_, while visiveis_ holds the indexes that pass the filter, so a
 * grid row is a position in visiveis_. A typed value goes into acoes_ through the model and marks
 * the row in pendente_; postar writes that row, reads the list again and rebuilds visiveis_. The
 * indexes belong to one reading of acoes_, so a new reading has to be followed by a new visiveis_
 * before the rows are used.
 */
#include "modules/planejamento/ui/frmacao.h"

#include "modules/planejamento/ui/modelosimples.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/tamanhonatela.h"

#include <QBrush>
#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::planejamento::ui {

using kavro::ui::ColunaTabela;

namespace {

// The court's movement types, as the panel offers them.
const QStringList& tiposMovimento() {
    // The code stored is the position plus one, so the order must follow the numbers in the
    // labels: the entry at index 2 is stored as "3".
    static const QStringList tipos{
        QStringLiteral("1 - Inclusão do Primeiro Registro na Tabela por força de Lei/Ato"),
        QStringLiteral("2 - Alteração por força de nova Lei/Ato"),
        QStringLiteral("3 - Alteração por Incorreção de Dados"),
        QStringLiteral("4 - Cancelamento por força de nova Lei/Ato"),
    };
    return tipos;
}

} // namespace

TFrmAcao::TFrmAcao(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("  ALTERAÇÃO DE AÇÕES"));
    kavro::ui::redimensionarNaTela(*this, {1100, 620});

    // The changeable columns first; the others in another colour.
    auto texto = [this](QString AcaoAjuste::*campo) {
        return [this, campo](int l) -> QVariant { return linha(l).*campo; };
    };
    // Writes to memory only. It notes the index in acoes_ and not the grid row, so a change of
    // filter cannot make it mean another action: with visiveis_ {2, 5, 9}, an edit in row 1 sets
    // pendente_ to 5.
    auto mudar = [this](QString AcaoAjuste::*campo) {
        return [this, campo](int l, const QVariant& v) {
            linha(l).*campo = v.toString();
            pendente_ = int(visiveis_[std::size_t(l)]);
            return true;
        };
    };
    const auto fixa = [](int, int papel) -> QVariant {
        return papel == Qt::BackgroundRole ? QVariant(QBrush(QColor(0xE8, 0xEE, 0xF7)))
                                           : QVariant();
    };
    // The order must follow enum Coluna, whose values serve as column numbers in selecionar,
    // definir and the two choosers. The first three columns carry gravar; the rest carry the
    // background colour.
    std::vector<ColunaTabela> colunas{
        {.titulo = QStringLiteral("Envio Mês"),
         .valor = texto(&AcaoAjuste::ENVIOTCE),
         .largura = 70,
         .gravar = mudar(&AcaoAjuste::ENVIOTCE)},
        {.titulo = QStringLiteral("Tipo Mov. (F2)"),
         .valor = texto(&AcaoAjuste::TIPOMOVTCE),
         .largura = 90,
         .gravar = mudar(&AcaoAjuste::TIPOMOVTCE)},
        {.titulo = QStringLiteral("Cód. Lei Diversa"),
         .valor = texto(&AcaoAjuste::CODLEI_DIVERSAS),
         .largura = 100,
         .gravar = mudar(&AcaoAjuste::CODLEI_DIVERSAS)},
        {.titulo = QStringLiteral("Código Ação"),
         .valor = [this](int l) -> QVariant { return qlonglong(linha(l).CODACAO); },
         .alinhamento = Qt::AlignRight | Qt::AlignVCenter,
         .outros = fixa},
        {.titulo = QStringLiteral("Programa"),
         .valor = texto(&AcaoAjuste::PROGRAMA),
         .outros = fixa},
        {.titulo = QStringLiteral("Função"), .valor = texto(&AcaoAjuste::FUNCAO), .outros = fixa},
        {.titulo = QStringLiteral("SubFunção"),
         .valor = texto(&AcaoAjuste::SUBFUNCAO),
         .outros = fixa},
        {.titulo = QStringLiteral("Natureza"),
         .valor = texto(&AcaoAjuste::NATUREZA),
         .outros = fixa},
        {.titulo = QStringLiteral("Nome da Ação"),
         .valor = texto(&AcaoAjuste::NOME),
         .esticar = true,
         .outros = fixa},
    };
    modelo_ = new ModeloSimples([this] { return linhas(); }, std::move(colunas), this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    grade_->installEventFilter(this);
    // Moving to another row posts the pending one, while moving along the same row does not. The
    // connection has to follow setModel, which gives the view a new selection model.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& agora, const QModelIndex& antes) {
                if (agora.row() != antes.row()) postar();
            });

    auto* modeloLeis = new ModeloSimples(
        [this] { return leis(); },
        {{QStringLiteral("Cód. Lei"),
          [this](int l) -> QVariant { return qlonglong(leis_[std::size_t(l)].CODLEI); }},
         {QStringLiteral("Nº Lei"),
          [this](int l) -> QVariant { return leis_[std::size_t(l)].LEI; }},
         {QStringLiteral("Data da Lei"),
          [this](int l) -> QVariant { return leis_[std::size_t(l)].DTLEI; }},
         {QStringLiteral("Escopo"),
          [this](int l) -> QVariant { return leis_[std::size_t(l)].ESCOPO; }},
         {.titulo = QStringLiteral("Descrição"),
          .valor = [this](int l) -> QVariant { return leis_[std::size_t(l)].DESCRICAO; },
          .esticar = true}},
        this);
    gradeLeis_ = new QTableView(this);
    gradeLeis_->setModel(modeloLeis);
    kavro::ui::configurarGrade(*gradeLeis_, *modeloLeis);
    connect(gradeLeis_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { escolherLei(i.row()); });
    auto* caixaLeis = new QGroupBox(QStringLiteral(" LEIS DIVERSAS - PMS ou ECA/FMDCA"), this);
    (new QVBoxLayout(caixaLeis))->addWidget(gradeLeis_);

    // The filters, at every keystroke.
    auto* caixaFiltros = new QHBoxLayout;
    // This order fixes the meaning of filtros_[0] to filtros_[3], on which the filtro accessors
    // and both places that build a FiltroAcoes depend.
    const char* rotulos[] = {"Programa", "Nome da Ação", "Função", "SubFunção"};
    for (int i = 0; i < 4; ++i) {
        filtros_[i] = new QLineEdit(this);
        caixaFiltros->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this));
        caixaFiltros->addWidget(filtros_[i], i == 1 ? 3 : 1);
        connect(filtros_[i], &QLineEdit::textChanged, this, [this] { filtrar(); });
    }

    painelTipos_ = new QGroupBox(QStringLiteral("Duplo Clique --> Transfere Código"), this);
    tipos_ = new QListWidget(painelTipos_);
    tipos_->addItems(tiposMovimento());
    connect(tipos_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { escolherTipoMovimento(tipos_->row(item)); });
    auto* btOcultar = new QPushButton(QStringLiteral("Fecha&r"), painelTipos_);
    btOcultar->setAutoDefault(false);
    connect(btOcultar, &QPushButton::clicked, painelTipos_, &QWidget::hide);
    auto* vt = new QVBoxLayout(painelTipos_);
    vt->addWidget(tipos_);
    vt->addWidget(btOcultar);
    painelTipos_->hide();

    auto* btCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    auto* btSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    // QDialog makes its push buttons auto-default, so Enter in a filter field could otherwise
    // press one of these.
    for (auto* b : {btCancelar, btSair})
        b->setAutoDefault(false);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmAcao::cancelar);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* meio = new QHBoxLayout;
    meio->addWidget(grade_, 3);
    meio->addWidget(painelTipos_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btCancelar);
    botoes->addWidget(btSair);
    auto* v = new QVBoxLayout(this);
    v->addLayout(caixaFiltros);
    v->addLayout(meio, 3);
    v->addWidget(caixaLeis, 1);
    v->addLayout(botoes);

    // A failed read is reported and leaves the list of laws empty; the actions are still loaded.
    // The laws are read just this once.
    try {
        leis_ = lerLeisDiversasPlano(*dm_.Conexao());
    } catch (...) {
        AppException(std::current_exception());
    }
    modeloLeis->recarregar();
    // Comes last because it goes on to filtrar, which uses the filter fields, the model and the
    // grid.
    carregar();
}

TFrmAcao::~TFrmAcao() = default;

// Unlike linha, this checks the row: at() throws for one outside the filtered list.
const AcaoAjuste& TFrmAcao::acao(int l) const {
    return acoes_[visiveis_.at(std::size_t(l))];
}

// Gives -1 when the grid has no current row, which the choosers test before they write.
int TFrmAcao::atual() const {
    const QModelIndex i = grade_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TFrmAcao::selecionar(int l) {
    grade_->setCurrentIndex(modelo_->index(l, Coluna::EnvioMes));
}

// Selecting comes first, so a pending change in another row is posted before this one is typed.
// The value is then only pending itself.
bool TFrmAcao::definir(int l, Coluna coluna, const QString& valor) {
    selecionar(l);
    return modelo_->setData(modelo_->index(l, coluna), valor, Qt::EditRole);
}

// The pending mark is dropped before the read because filtrar starts with postar, which would
// otherwise apply an old index to the new list. A failed read leaves the grid empty.
void TFrmAcao::carregar() {
    pendente_ = -1;
    try {
        acoes_ = lerAcoesAjuste(*dm_.Conexao());
    } catch (...) {
        acoes_.clear();
        AppException(std::current_exception());
    }
    filtrar();
}

// Posts first, since a successful post replaces acoes_ and the loop must run over the new list.
// The first match becomes current; with no match no row is selected.
void TFrmAcao::filtrar() {
    postar();
    const FiltroAcoes filtro{filtros_[0]->text(), filtros_[1]->text(), filtros_[2]->text(),
                             filtros_[3]->text()};
    visiveis_.clear();
    for (std::size_t i = 0; i < acoes_.size(); ++i)
        if (filtro.aceita(acoes_[i])) visiveis_.push_back(i);
    modelo_->recarregar();
    if (!visiveis_.empty()) selecionar(0);
}

// Goes through setData, so the law's code marks the row as pending exactly as typing would.
// Without a current row it does nothing.
void TFrmAcao::escolherLei(int linhaLei) {
    const int l = atual();
    if (l < 0 || linhaLei < 0 || linhaLei >= leis()) return;
    modelo_->setData(modelo_->index(l, Coluna::CodLeiDiversa),
                     QString::number(leis_[std::size_t(linhaLei)].CODLEI), Qt::EditRole);
}

void TFrmAcao::mostrarTipos() {
    painelTipos_->show();
    tipos_->setFocus();
}

// Takes a row of the list, from 0 to 3, and stores the code one higher: row 1 gives "2". It posts
// at once, so the result also tells whether the write succeeded.
bool TFrmAcao::escolherTipoMovimento(int linhaTipo) {
    const int l = atual();
    if (l < 0 || linhaTipo < 0 || linhaTipo >= tiposMovimento().size()) return false;
    modelo_->setData(modelo_->index(l, Coluna::TipoMov), QString::number(linhaTipo + 1),
                     Qt::EditRole);
    return postar();
}

// With nothing pending it succeeds without touching the database. A refused write leaves pendente_
// set, so the next call tries the same row again.
bool TFrmAcao::postar() {
    if (pendente_ < 0) return true;
    const std::size_t indice = std::size_t(pendente_);
    try {
        gravarAjusteAcao(*dm_.Conexao(), acoes_[indice]);
    } catch (const std::exception& e) {
        // Nothing was written: the row keeps what was typed, to be mended and posted again.
        messages().show(MessageKind::Error,
                        QStringLiteral("O seguinte erro ocorreu:") + textoDoErro(e));
        messages().show(MessageKind::Information, QStringLiteral("Nº de erros ao salvar: 1"));
        return false;
    }
    pendente_ = -1;
    // The list as the database now holds it, at the same action.
    const std::int64_t codigo = acoes_[indice].CODACAO;
    // Taken before the reload, which may lose the current row.
    const int linhaAtual = atual();
    try {
        acoes_ = lerAcoesAjuste(*dm_.Conexao());
    } catch (...) {
        AppException(std::current_exception());
        // The write itself succeeded, so this still counts as posted; the grid keeps the earlier
        // reading.
        return true;
    }
    const FiltroAcoes filtro{filtros_[0]->text(), filtros_[1]->text(), filtros_[2]->text(),
                             filtros_[3]->text()};
    visiveis_.clear();
    int novaLinha = -1;
    for (std::size_t i = 0; i < acoes_.size(); ++i)
        if (filtro.aceita(acoes_[i])) {
            // The posted action is found by its code, because its index may differ in the new
            // list. The size before push_back is its row: with two rows accepted so far it is row
            // 2.
            if (acoes_[i].CODACAO == codigo && novaLinha < 0) novaLinha = int(visiveis_.size());
            visiveis_.push_back(i);
        }
    modelo_->recarregar();
    // Restoring the row is not a move by the user, so it must not reach the connection that calls
    // postar.
    const QSignalBlocker bloqueio(grade_->selectionModel());
    // The position held before the reload wins while it still fits; the posted action's row is the
    // fallback. With row 4 current and only four rows left, the fallback applies.
    if (linhaAtual >= 0 && linhaAtual < linhas())
        grade_->setCurrentIndex(modelo_->index(linhaAtual, 0));
    else if (novaLinha >= 0)
        grade_->setCurrentIndex(modelo_->index(novaLinha, 0));
    return true;
}

// Forgets the pending change before anything can post it. The fields are cleared with their
// signals blocked, as each textChanged would run filtrar; carregar then filters once, with all
// four empty.
void TFrmAcao::cancelar() {
    pendente_ = -1;
    for (auto* f : filtros_) {
        const QSignalBlocker bloqueio(f);
        f->clear();
    }
    carregar();
}

// F2 in the grid shows the movement types instead of editing the cell.
bool TFrmAcao::eventFilter(QObject* objeto, QEvent* e) {
    // Returning true consumes the key, so the view does not also open its cell editor, for which
    // F2 is the usual trigger.
    if (objeto == grade_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
        mostrarTipos();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

// Both accept and reject end here, so leaving with Esc also posts a row that is still pending.
void TFrmAcao::done(int r) {
    postar();
    QDialog::done(r);
}

} // namespace kavro::planejamento::ui
