/*
 * Builds a window with one tab per definition in paginasEnvio(), where rows are filtered, marked
 * and saved page by page. Each Pagina owns a CdsEnvio with its rows and pending changes, and a
 * ModeloEnvio shows them in the grid, behind a sorting proxy where the page allows sorting.
 * Filters and the mark-all box act on the CdsEnvio and then reload the model, while a grid click
 * goes to the model. A page is read whenever its tab is shown, and one with unsaved changes is
 * left only after the user agrees to drop them.
 */
#include "sequencing/ui/frmenvio.h"

#include "sequencing/ui/modeloenvio.h"
#include "shell/apperror.h"
#include "shell/cadcli.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/grade.h"
#include "shell/ui/marcacaoenvio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::seq::ui {
namespace {

// The rows in the order of the last title click, still shaded line by line as shown.
class Ordenado : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // A shade computed from the source row would travel with that row in a sort and break the
    // alternation. It is therefore taken again from the displayed position: source row 7 shown
    // first gets sombra(0). Cells without a background keep none.
    QVariant data(const QModelIndex& indice, int papel) const override {
        QVariant v = QSortFilterProxyModel::data(indice, papel);
        if (papel == Qt::BackgroundRole && v.isValid()) return ModeloEnvio::sombra(indice.row());
        return v;
    }
};

} // namespace

// Held through unique_ptr because the lambdas connected in montar refer to the page: when paginas_
// grows, the pointers move but each Pagina keeps its address. The widgets belong to the tab sheet,
// so the raw pointers own nothing.
struct TFrmEnvio::Pagina {
    explicit Pagina(const PaginaEnvio& p) : cds(p) {}
    CdsEnvio cds;
    ModeloEnvio* modelo = nullptr;
    QSortFilterProxyModel* ordenado = nullptr; // only on the pages sorted by a title click
    QTableView* grade = nullptr;
    std::vector<QLineEdit*> filtros;
    QCheckBox* marcarTodos = nullptr;
    QPushButton *fechar = nullptr, *cancelar = nullptr, *confirmar = nullptr;
};

TFrmEnvio::TFrmEnvio(TDM& dm, QWidget* parent) : QWidget(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("Dados Enviados"));
    // close() destroys the window, so it must be created with new and not used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* titulo =
        new QLabel(QStringLiteral("  GERENCIAMENTO DE ENVIO DE DADOS PARA O SIM AM."), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titulo->setFont(f);

    abas_ = new QTabWidget(this);
    for (const PaginaEnvio& def : paginasEnvio()) {
        paginas_.push_back(std::make_unique<Pagina>(def));
        auto* folha = new QWidget(abas_);
        montar(*paginas_.back(), folha);
        abas_->addTab(folha, def.titulo);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(abas_, 1);

    // The first page is opened by hand and the signal connected last: addTab already changes the
    // current tab during construction, which would run paginaMostrada too early.
    abas_->setCurrentIndex(0);
    abrir(*paginas_.front());
    connect(abas_, &QTabWidget::currentChanged, this, &TFrmEnvio::paginaMostrada);
}

// Defined here because unique_ptr needs the complete Pagina to delete it.
TFrmEnvio::~TFrmEnvio() = default;

void TFrmEnvio::montar(Pagina& p, QWidget* folha) {
    const PaginaEnvio& def = p.cds.pagina();
    p.modelo = new ModeloEnvio(p.cds, folha);
    p.grade = new QTableView(folha);
    if (def.ordenavel) {
        p.ordenado = new Ordenado(folha);
        p.ordenado->setSourceModel(p.modelo);
        // Sorting compares what the model answers for UserRole, not the displayed text.
        p.ordenado->setSortRole(Qt::UserRole);
        p.grade->setModel(p.ordenado);
    } else {
        p.grade->setModel(p.modelo);
    }
    kavro::ui::configurarGrade(*p.grade, *p.modelo, {.editavel = true, .ordenavel = def.ordenavel});
    p.grade->setStyleSheet(QStringLiteral("QTableView { selection-background-color: "
                                          "rgb(255, 182, 108); selection-color: black; }"));
    connect(p.grade, &QTableView::clicked, this,
            [this, &p](const QModelIndex& i) { clique(p, i); });

    auto* filtros = new QGridLayout;
    for (size_t i = 0; i < def.filtros.size(); ++i) {
        const CampoFiltro& c = def.filtros[i];
        auto* e = new QLineEdit(folha);
        if (!c.mascara.isEmpty()) e->setInputMask(c.mascara);
        filtros->addWidget(new QLabel(c.legenda, folha), 0, static_cast<int>(i));
        filtros->addWidget(e, 1, static_cast<int>(i));
        connect(e, &QLineEdit::textChanged, this, [this, &p] { filtrar(p); });
        p.filtros.push_back(e);
    }
    p.marcarTodos = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos (Enviato TCE)"), folha);
    p.marcarTodos->setChecked(true);
    // clicked follows a press of the box but not setChecked, so code can set the box without
    // starting a mass marking.
    connect(p.marcarTodos, &QCheckBox::clicked, this,
            [this, &p](bool marcado) { marcar(p, marcado); });
    // With two filters, the fields take columns 0 and 1, the box column 2, and the empty column 3
    // absorbs the spare width.
    filtros->addWidget(p.marcarTodos, 1, static_cast<int>(def.filtros.size()));
    filtros->setColumnStretch(static_cast<int>(def.filtros.size()) + 1, 1);

    p.fechar = new QPushButton(QStringLiteral("Fechar"), folha);
    p.cancelar = new QPushButton(QStringLiteral("Cancela&r"), folha);
    p.confirmar = new QPushButton(QStringLiteral("&Confirmar"), folha);
    for (auto* b : {p.fechar, p.cancelar, p.confirmar})
        b->setAutoDefault(false);
    connect(p.fechar, &QPushButton::clicked, this, &QWidget::close);
    Pagina* pp = &p;
    connect(p.cancelar, &QPushButton::clicked, this, [this, pp] { abrir(*pp); });
    // confirmar takes an index while the button knows only its page, so the index is looked up at
    // the click.
    connect(p.confirmar, &QPushButton::clicked, this, [this, pp] {
        for (int i = 0; i < totalPaginas(); ++i)
            if (paginas_[static_cast<size_t>(i)].get() == pp) confirmar(i);
    });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(p.confirmar);
    botoes->addWidget(p.cancelar);
    botoes->addWidget(p.fechar);

    auto* l = new QVBoxLayout(folha);
    l->addLayout(filtros);
    l->addWidget(p.grade, 1);
    l->addLayout(botoes);
}

// This and the lookups below use at(), so an index out of range throws std::out_of_range.
QTableView* TFrmEnvio::grade(int pagina) const {
    return paginas_.at(static_cast<size_t>(pagina))->grade;
}
QLineEdit* TFrmEnvio::filtro(int pagina, int campo) const {
    return paginas_.at(static_cast<size_t>(pagina))->filtros.at(static_cast<size_t>(campo));
}
QCheckBox* TFrmEnvio::marcarTodos(int pagina) const {
    return paginas_.at(static_cast<size_t>(pagina))->marcarTodos;
}
QPushButton* TFrmEnvio::botaoConfirmar(int pagina) const {
    return paginas_.at(static_cast<size_t>(pagina))->confirmar;
}
QPushButton* TFrmEnvio::botaoCancelar(int pagina) const {
    return paginas_.at(static_cast<size_t>(pagina))->cancelar;
}
QPushButton* TFrmEnvio::botaoFechar(int pagina) const {
    return paginas_.at(static_cast<size_t>(pagina))->fechar;
}
const CdsEnvio& TFrmEnvio::dados(int pagina) const {
    return paginas_.at(static_cast<size_t>(pagina))->cds;
}

// FExercicio is text, and toInt() gives 0 when it is not a number. A database error is shown and
// goes no further; the model reloads either way, so that the grid follows what the CdsEnvio then
// holds.
void TFrmEnvio::abrir(Pagina& p) {
    try {
        p.cds.abrir(*dm_.Conexao(),
                    QString::fromStdString(dm_.CadCli().FExercicio).trimmed().toInt());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
    }
    p.modelo->recarregar();
}

// Sends one text per field, empty ones included, so that position identifies the field. Under a
// mask 99/99 with only 05 typed in the second half, text() gives "/05", while displayText() keeps
// two blanks before the slash.
void TFrmEnvio::filtrar(Pagina& p) {
    std::vector<QString> textos;
    for (QLineEdit* e : p.filtros)
        // A masked field as it is shown: its blank positions stand for any character.
        textos.push_back(e->inputMask().isEmpty() ? e->text() : e->displayText());
    p.cds.filtrar(textos);
    p.modelo->recarregar();
}

void TFrmEnvio::marcar(Pagina& p, bool marcado) {
    // Without visible rows there is no question and no work.
    if (p.cds.visiveis().empty() || !kavro::ui::confirmarMarcacaoEnvio()) return;
    kavro::ui::TFrmAguarde espera(this);
    espera.setWindowTitle(QStringLiteral("Aguarde!"));
    espera.criar(QStringLiteral("Marcando/Desmarcando Registros."), QStringLiteral("Aguarde!"));
    espera.total(static_cast<long long>(p.cds.visiveis().size()));
    // Repainting waits until the marks are set and the model reloaded, so the grid is not redrawn
    // during the pass.
    p.grade->setUpdatesEnabled(false);
    p.cds.marcarTodos(marcado, espera);
    p.modelo->recarregar();
    p.grade->setUpdatesEnabled(true);
    espera.destruir();
}

void TFrmEnvio::clique(Pagina& p, const QModelIndex& indice) {
    // The view reports rows in sorted order, but the model counts them in its own; without the
    // translation a click on a sorted page would reach another row.
    const QModelIndex origem = p.ordenado ? p.ordenado->mapToSource(indice) : indice;
    p.modelo->clique(origem.row(), origem.column());
}

bool TFrmEnvio::confirmar(int indice) {
    Pagina& p = *paginas_.at(static_cast<size_t>(indice));
    // An edit still open in the grid is posted first.
    const QModelIndex atual = p.grade->currentIndex();
    // Leaving the cell makes the view commit its editor; returning to it keeps the user's place.
    p.grade->setCurrentIndex({});
    p.grade->setCurrentIndex(atual);

    // An empty answer means success; otherwise it carries the database's reason and, when known,
    // the refused record.
    const auto recusa = p.cds.gravar(*dm_.Conexao());
    if (!recusa) {
        messages().show(MessageKind::Information, QStringLiteral("Alteração Salva Com Sucesso!"),
                        QStringLiteral("Aviso"));
        return true;
    }
    // Nothing was saved: the page keeps its changes so that the row can be corrected.
    QString texto = QStringLiteral("Nenhuma alteração foi salva.");
    if (!recusa->registro.isEmpty())
        texto += QStringLiteral("\rO registro ") + recusa->registro +
                 QStringLiteral(" foi recusado pela base de dados.");
    // The reason is told once: within this message, or afterwards through apresentarErroBanco when
    // the page asks for translation.
    const bool traduzir = p.cds.pagina().traduzirRecusa;
    if (!traduzir) texto += QStringLiteral("\r") + recusa->motivo;
    messages().show(MessageKind::Error, texto, QStringLiteral("Erro"));
    if (traduzir) apresentarErroBanco(recusa->motivo);
    return false;
}

void TFrmEnvio::cancelar(int pagina) {
    abrir(*paginas_.at(static_cast<size_t>(pagina)));
}

void TFrmEnvio::paginaMostrada(int indice) {
    if (voltando_ || indice < 0) return;
    Pagina& deixada = *paginas_.at(static_cast<size_t>(atual_));
    if (indice != atual_ && deixada.cds.temAlteracoes()) {
        const bool descartar = messages().ask(
            QStringLiteral("As alterações da página \"") + deixada.cds.pagina().titulo +
                QStringLiteral("\" não foram salvas.\rDeseja descartá-las?"),
            false, QStringLiteral("Atenção"));
        if (!descartar) {
            // setCurrentIndex emits currentChanged at once and re-enters this method; the flag
            // stops that inner call from asking again or reloading the page whose changes are
            // being kept.
            voltando_ = true;
            abas_->setCurrentIndex(atual_);
            voltando_ = false;
            return;
        }
        // atual_ still names the page being left, which is why it moves only after the question is
        // settled.
        abrir(deixada);
    }
    atual_ = indice;
    abrir(*paginas_.at(static_cast<size_t>(indice)));
}

} // namespace kavro::seq::ui
