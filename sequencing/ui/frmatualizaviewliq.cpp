/*
 * Builds and runs the dialog in which the user picks an entity, a month, a remittance kind and the
 * sequences to renumber. One table of groups drives both the creation of the check boxes and their
 * placing in four or three columns. The constructor builds the widgets first and then connects
 * them to the data module, which does the work and calls back for the ticked options and the
 * reports. Entities are loaded at the first showing, not at construction. While a run is on,
 * executando_ blocks a second run and the closing of the window.
 */
#include "sequencing/ui/frmatualizaviewliq.h"

#include "shell/ui/legenda.h"

#include "shell/ui/escolharemessa.h"

#include "sequencing/ui/relatorioajuda.h"
#include "sequencing/ui/telaatualizacaowidgets.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/entidades.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/tabulacao.h"
#include "shell/ui/tamanhonatela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <variant>

namespace kavro::seq::ui {
namespace {

// The position matters: index 0 must be January and 11 December, because remessaEscolhida selects
// by index and the run receives both the index and the text.
const char* const kMeses[] = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março ",
                              "04 - Abril",    "05 - Maio ",     "06 - Junho",
                              "07 - Julho ",   "08 -  Agosto",   "09 - Setembro ",
                              "10 - Outubro ", "11 - Novembro ", "12 - Dezembro"};

// The two boxes that count as a choice but run nothing.
enum class SemRotina { TransfEstorno, EstornoEmpenhoBens };
using Entrada = std::variant<Item, SemRotina>;

// The accounting group spans the window's width; the others stand in four columns below it,
// or in three where the screen is narrower (1024x768).
struct GrupoItens {
    // The raw title, spaces included, is also the key of the group in grupos_, so it must be
    // unique in the table.
    const char* titulo;
    int coluna;         // 0: the accounting band; 1 to 4: a column below it
    int colunaEstreita; // its column among three
    // Shown in this order, filling each row from left to right.
    std::vector<Entrada> entradas;
};

const QString kTransfEstorno =
    QStringLiteral("Transferência Financeira (Estorno)\nNÃO TEM INFORMAÇÃO, Ingresso e Egresso em "
                   "TransferenciaFinanceira");
// The same caption in the narrower window: three lines, the accounting columns narrower.
const QString kTransfEstornoEstreita =
    QStringLiteral("Transferência Financeira (Estorno)\nNÃO TEM INFORMAÇÃO, Ingresso e\nEgresso em "
                   "TransferenciaFinanceira");

// Groups that share a column are stacked in table order. In the narrow disposition MÓDULO
// CADASTROS moves from column 3 to 2, and the two groups of column 4 move to 3.
const std::vector<GrupoItens>& gruposItens() {
    using I = Item;
    static const std::vector<GrupoItens> grupos{
        {" MÓDULO CONTÁBIL ", 0, 0, {I::CkLiquidacao,    I::CkEmpenhosAN,
                                     I::CkPagamentos,    I::CkLiquidacaoAN,
                                     I::CkPagamentosAN,  I::CkDiario,
                                     I::CkMovReal,       I::CkDepRestitu,
                                     I::CkTransfRepasse, SemRotina::TransfEstorno,
                                     I::CkConvenio,      I::CkAditConv,
                                     I::CkBaixaDivida,   I::CkBaixaDividaEst,
                                     I::CkViewliqQuant,  I::CkViewliqQuantEst,
                                     I::CkDepRestituEst, I::CkDocFiscalEst,
                                     I::CkIngAtuDivida,  I::CkEstIngAtuDivida}},
        {" MÓDULO PLANEJAMENTO/ORÇAMENTO ",
         1,
         1,
         {I::CkIndicador, I::CkAcao, I::CkAcao_NCorr, I::CkMovimentoProgr}},
        {" MÓDULO TESOURARIA ",
         2,
         2,
         {I::CkDiario_Caixa, I::CkDiario_Banco, I::CkDiario_BancoEst, I::CkDiario_CaixaEst,
          I::CkConciliacao}},
        {" MÓDULO OBRAS ", 1, 1, {I::CkIntervencao}},
        {" MÓDULO PATRIMÔNIO ", 3, 3, {I::CkMovBem, SemRotina::EstornoEmpenhoBens}},
        {" MÓDULO CADASTROS", 3, 2, {I::CkAutoriz}},
        {" MÓDULO CONTROLE INTERNO ", 4, 3, {I::CkConsComb}},
        {" MÓDULO TRIBUTÁRIO", 4, 3, {I::CkDiarioArrec, I::CkDiarioArrecEst}},
    };
    return grupos;
}

// Goes down through nested layouts before invalidating the outer one. An item that holds a widget
// has no layout and ends the descent at the null test, so the layouts inside child widgets must be
// passed in separately.
void invalidar(QLayout* l) {
    if (!l) return;
    for (int i = 0; i < l->count(); ++i)
        invalidar(l->itemAt(i)->layout());
    l->invalidate();
}

// Only the existence of either file counts; its contents are not read.
bool arquivoDeDepuracao() {
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + "/tce_debug.config") ||
           QFileInfo::exists(QStringLiteral("C:\\Brasolt\\KOLV_8\\tce_debug.config"));
}

// The client's exercise year comes first, and the configured year is used only when that one is
// empty.
std::string exercicioDe(TDM& dm) {
    std::string ano = dm.CadCli().FExercicio;
    if (ano.empty()) ano = dm.config().yearText().toStdString();
    return ano;
}

} // namespace

TFrmAtualizaViewliq::TFrmAtualizaViewliq(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)"));
    // Must exist before the data module, which is given a reference to it. As a child of the
    // window it is deleted by the base class destructor, after the dmAtualiza_ member is gone.
    aguarde_ = new kavro::ui::TFrmAguarde(this);
    dmAtualiza_ =
        std::make_unique<TDmAtualiza>(dm.Conexao(), exercicioDe(dm), *aguarde_, messages());

    paginas_ = new QTabWidget(this);
    paginas_->addTab(montarPaginaPrincipal(), QStringLiteral("Atualização"));
    memo_ = new QPlainTextEdit;
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    paginas_->addTab(memo_, QStringLiteral("SQL"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(paginas_);

    // Must come after the main page and the memo are built, since only then do caixas_,
    // lbTravaDiario_ and memo_ hold their widgets.
    tela_ = std::make_unique<TelaAtualizacaoWidgets>(caixas_, lbTravaDiario_, memo_);
    dmAtualiza_->Tela = tela_.get();
    // The callbacks capture this window, which owns the data module, so they are not left behind
    // when the window goes.
    dmAtualiza_->VerificaOpcoes = [this] { return algumaOpcao(); };
    dmAtualiza_->imprimirRelatorio = [this](const QString& titulo, const QStringList& linhas) {
        visualizarRelatorio(titulo, linhas, this);
    };

    // Ctrl+F10 shows or hides the "Mov. PPA" button. Visibility is separate from being enabled,
    // which depends on setAbrirMovimentosPPA.
    auto* atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    connect(atalho, &QShortcut::activated, this,
            [this] { btMovPPA_->setVisible(btMovPPA_->isHidden()); });
    // A screen too narrow for the four columns (1024x768) gets three.
    if (sizeHint().width() > kavro::ui::salaNaTela(*this).width()) disporGrupos(true);
    // The size hint is asked for again because the change to three columns alters it.
    kavro::ui::redimensionarNaTela(*this, sizeHint());
}

TFrmAtualizaViewliq::~TFrmAtualizaViewliq() {
    // The data module must not reach the widgets while they are being destroyed.
    if (dmAtualiza_) dmAtualiza_->Tela = nullptr;
}

// Creates the controls of the first page and connects the signals last, so filling the month list
// and building the boxes triggers no handler.
QWidget* TFrmAtualizaViewliq::montarPaginaPrincipal() {
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);

    auto* topo = new QHBoxLayout;
    auto* escolha = new QGridLayout;
    cbEnt_ = new QComboBox;
    cbEnt_->setMinimumContentsLength(40);
    cbEnt_->setSizeAdjustPolicy(QComboBox::AdjustToContents); // the whole entity name shows
    cbMes_ = new QComboBox;
    for (const char* m : kMeses)
        cbMes_->addItem(QString::fromUtf8(m));
    lbTravaDiario_ = new QLabel;
    QFont fTrava = lbTravaDiario_->font();
    fTrava.setBold(true);
    lbTravaDiario_->setFont(fTrava);
    lbTravaDiario_->setStyleSheet(QStringLiteral("color: #b00000;"));
    escolha->addWidget(kavro::ui::rotulo(QStringLiteral("E&ntidade"), cbEnt_), 0, 0);
    escolha->addWidget(cbEnt_, 1, 0);
    escolha->addWidget(kavro::ui::rotulo(QStringLiteral("&Mês de Referência"), cbMes_), 0, 1);
    escolha->addWidget(cbMes_, 1, 1);
    escolha->addWidget(lbTravaDiario_, 2, 0, 1, 2);
    topo->addLayout(escolha, 1);

    const auto remessa = kavro::ui::criarEscolhaRemessa(
        QStringLiteral("Selecione a Remessa para Atualização de Sequências"), this);
    remessas_ = remessa.botoes;
    rbMensal_ = remessa.mensal;
    rbAbertura_ = remessa.abertura;
    rbEncerramento_ = remessa.encerramento;
    topo->addWidget(remessa.grupo);
    v->addLayout(topo);

    v->addWidget(montarItens(), 1);

    auto* baixo = new QHBoxLayout;
    ckTodos_ = new QCheckBox(QStringLiteral("Todos"));
    btAjuda_ = new QPushButton(QStringLiteral("Ajuda"));
    btMovPPA_ = new QPushButton(QStringLiteral("Mov. PPA"));
    // Starts hidden and disabled: the shortcut reveals it, and a handler given to
    // setAbrirMovimentosPPA enables it.
    btMovPPA_->hide();
    btMovPPA_->setEnabled(false);
    btExecutar_ = new QPushButton(QStringLiteral("&Executar"));
    btSair_ = new QPushButton(QStringLiteral("Sair"));
    baixo->addWidget(ckTodos_);
    baixo->addStretch();
    baixo->addWidget(btAjuda_);
    baixo->addWidget(btMovPPA_);
    baixo->addWidget(btExecutar_);
    baixo->addWidget(btSair_);
    v->addLayout(baixo);

    connect(cbEnt_, &QComboBox::currentIndexChanged, this, &TFrmAtualizaViewliq::entidadeEscolhida);
    // idClicked follows clicks only; checking a remittance button from code with setChecked does
    // not run remessaEscolhida.
    connect(remessas_, &QButtonGroup::idClicked, this, &TFrmAtualizaViewliq::remessaEscolhida);
    connect(ckTodos_, &QCheckBox::toggled, this, &TFrmAtualizaViewliq::marcarTodos);
    connect(btAjuda_, &QPushButton::clicked, this, [this] { dmAtualiza_->Ajuda(); });
    connect(btMovPPA_, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, hence the test even though the button is
        // disabled without a handler.
        if (abrirMovimentosPPA_) abrirMovimentosPPA_(this);
    });
    connect(btExecutar_, &QPushButton::clicked, this, [this] { executar(); });
    connect(btSair_, &QPushButton::clicked, this, &TFrmAtualizaViewliq::close);
    return pagina;
}

// Creates every group and box once and leaves the placing to disporGrupos, so a change of
// disposition moves the same widgets and keeps their ticks.
QWidget* TFrmAtualizaViewliq::montarItens() {
    auto* painel = new QWidget;
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* colunas = new QHBoxLayout;
    // Column 0 is the full-width band and is added above the row that holds columns 1 to 4.
    for (int i = 0; i < 5; ++i) {
        colunas_[i] = new QVBoxLayout;
        colunas_[i]->setAlignment(Qt::AlignTop);
        if (i > 0) colunas->addLayout(colunas_[i]);
    }
    v->addLayout(colunas_[0]);
    v->addLayout(colunas);
    v->addStretch();
    for (const GrupoItens& g : gruposItens()) {
        const QString titulo = QString::fromUtf8(g.titulo);
        // Made inside the panel: shown or hidden before it is laid out, a box without a parent
        // would open as a window of its own for a moment (and keep that window's minimum
        // size).
        auto* caixaGrupo = new QGroupBox(kavro::ui::legendaExibida(titulo), painel);
        // The untouched title is kept beside the displayed one, which goes through legendaExibida.
        caixaGrupo->setProperty(kavro::ui::kLegenda, titulo);
        QFont fg = caixaGrupo->font();
        fg.setBold(true);
        caixaGrupo->setFont(fg);
        // The group is as wide as its title and its boxes' whole captions (no fixed minimum,
        // which would let the layout cut the captions).
        auto* grade = new QGridLayout(caixaGrupo);
        // The accounting group is long: its boxes take three columns.
        const int porLinha = g.coluna == 0 ? 3 : 1;
        // Counts only the boxes on offer, so the grid has no gaps. With three per row, the fifth
        // one (visiveis = 4) lands in row 1, column 1.
        int visiveis = 0;
        for (const Entrada& e : g.entradas) {
            QCheckBox* c = nullptr;
            bool disponivel = true;
            if (const Item* item = std::get_if<Item>(&e)) {
                const DescricaoItem& d = descricao(*item);
                c = new QCheckBox(QString::fromUtf8(d.legenda), caixaGrupo);
                c->setObjectName(QString::fromUtf8(d.nome.data(), static_cast<int>(d.nome.size())));
                disponivel = d.implementado;
                // Unavailable items are registered too, with a hidden box. Code that walks caixas_
                // to tick boxes must therefore test isHidden.
                caixas_[*item] = c;
            } else if (std::get<SemRotina>(e) == SemRotina::TransfEstorno) {
                // The boxes without a routine have no Item, so they stay out of caixas_ and are
                // reached through their own members.
                c = new QCheckBox(kTransfEstorno, caixaGrupo);
                ckTransfEst_ = c;
            } else {
                c = new QCheckBox(QStringLiteral("Estorno dos Empenhos de Bens"), caixaGrupo);
                ckEstEmpBens_ = c;
            }
            // The captions in the window's weight, under the group's bold title.
            QFont fc = fg;
            fc.setBold(false);
            c->setFont(fc);
            // A routine that is not available is never offered; hidden boxes take no room.
            c->setVisible(disponivel);
            // The hidden box remains a child of the group but takes no cell in the grid.
            if (!disponivel) continue;
            grade->addWidget(c, visiveis / porLinha, visiveis % porLinha);
            ++visiveis;
        }
        // A group with nothing to offer is hidden but still registered, because disporGrupos looks
        // up every title with at(), which throws on a missing key.
        caixaGrupo->setVisible(visiveis > 0);
        grupos_[titulo] = caixaGrupo;
    }
    disporGrupos(false);
    return painel;
}

// Distributes the existing groups over the columns and can be called again at any time after
// montarItens has filled grupos_ and ckTransfEst_. In the narrow form column 4 stays empty.
void TFrmAtualizaViewliq::disporGrupos(bool estreita) {
    // Deleting a layout item does not delete its widget, so the groups survive and can be added
    // again in table order.
    for (QVBoxLayout* c : colunas_)
        while (QLayoutItem* item = c->takeAt(0))
            delete item;
    for (const GrupoItens& g : gruposItens())
        colunas_[estreita ? g.colunaEstreita : g.coluna]->addWidget(
            grupos_.at(QString::fromUtf8(g.titulo)));
    ckTransfEst_->setText(estreita ? kTransfEstornoEstreita : kTransfEstorno);
    // The sizes the layouts keep from the other disposition go (a window not shown yet passes
    // no change up its layouts).
    for (QWidget* w : findChildren<QWidget*>()) {
        invalidar(w->layout());
        w->updateGeometry();
    }
    // findChildren does not return the window itself, so its own layout is handled here. During
    // the first call, from montarItens, the window has no layout yet and invalidar accepts the
    // null.
    invalidar(layout());
}

// Null when the item is in no group. A returned box may be hidden, which means that its routine is
// not available.
QCheckBox* TFrmAtualizaViewliq::caixa(Item item) const {
    const auto it = caixas_.find(item);
    return it == caixas_.end() ? nullptr : it->second;
}

// Looks up by the raw title of the table, as in " MÓDULO OBRAS " with both spaces; null when there
// is none.
QGroupBox* TFrmAtualizaViewliq::grupo(const QString& titulo) const {
    const auto it = grupos_.find(titulo);
    return it == grupos_.end() ? nullptr : it->second;
}

// An empty function disables the button again.
void TFrmAtualizaViewliq::setAbrirMovimentosPPA(std::function<void(QWidget*)> abrir) {
    abrirMovimentosPPA_ = std::move(abrir);
    btMovPPA_->setEnabled(static_cast<bool>(abrirMovimentosPPA_));
}

// ------------------------------------------------------------------ opening and closing

void TFrmAtualizaViewliq::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again, and the loading must happen once.
    // The flag is set before the loading, so a failed load is not retried.
    if (iniciado_) return;
    iniciado_ = true;
    const bool depuracao = arquivoDeDepuracao();
    // Without a debug file the tab bar is hidden and the user has no tab to reach the SQL page.
    paginas_->tabBar()->setVisible(depuracao);
    paginas_->setCurrentIndex(0);
    // Exceptions are caught here because they must not travel through Qt's event handling. When
    // the entities fail to load, the check after them is skipped.
    try {
        carregarEntidades();
        dmAtualiza_->VERIFICA_RATEIO_PAGAMENTO_DESCONTO();
    } catch (...) {
        AppException(std::current_exception());
    }
}

// Fills the entity list and selects the first entry. An entity whose court code is empty or blank
// stops the loading: the ones before it stay listed, none is selected and the lock label is not
// refreshed.
void TFrmAtualizaViewliq::carregarEntidades() {
    Entidades entidades;
    entidades.carregar(*dm_.Conexao());
    {
        // Inserting into an empty combo box selects the first item by itself. With signals
        // blocked, entidadeEscolhida runs just once, by the explicit call after this block.
        const QSignalBlocker b(cbEnt_);
        cbEnt_->clear();
        for (const Entidade& e : entidades.todas()) {
            if (e.codaudesp.find_first_not_of(' ') == std::string::npos) {
                messages().show(MessageKind::Warning,
                                QStringLiteral("A entidade ") + fromCp1252(e.nome) +
                                    QStringLiteral(" não possui código do TCE informado em seu "
                                                   "cadastro. \r Verifique em Parâmetros, "
                                                   "Config. da Entidade!"));
                cbEnt_->setCurrentIndex(-1);
                return;
            }
            // The entity number travels as item data; entidadeEscolhida reads it from there and
            // not from the caption.
            cbEnt_->addItem(QString::fromStdString(e.numero()) + QStringLiteral(" - ") +
                                fromCp1252(e.nome),
                            e.empresa);
        }
        cbEnt_->setCurrentIndex(cbEnt_->count() > 0 ? 0 : -1);
    }
    entidadeEscolhida();
}

void TFrmAtualizaViewliq::entidadeEscolhida() {
    // The index is -1 when the list is empty or its loading was stopped, and there is no entity
    // number to look up.
    if (cbEnt_->currentIndex() < 0) return;
    try {
        dmAtualiza_->PREENCHE_TRAVA(cbEnt_->currentData().toInt());
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TFrmAtualizaViewliq::closeEvent(QCloseEvent* e) {
    if (executando_) {
        e->ignore(); // the routines own the window until the run ends
        return;
    }
    QDialog::closeEvent(e);
}

// Esc reaches a dialog through reject, not as a close event, so the guard of closeEvent is needed
// here as well.
void TFrmAtualizaViewliq::reject() {
    if (!executando_) QDialog::reject();
}

// ------------------------------------------------------------------ choices

void TFrmAtualizaViewliq::remessaEscolhida(int id) {
    if (id == 0) {
        cbMes_->setEnabled(true);
        ckTodos_->setEnabled(true);
        return;
    }
    cbMes_->setCurrentIndex(id == 1 ? 0 : 11);
    cbMes_->setEnabled(false);
    ckTodos_->setChecked(false); // unticks every item
    ckTodos_->setEnabled(false);
    if (QCheckBox* diario = caixa(Item::CkDiario); diario && !diario->isHidden())
        diario->setChecked(true);
}

void TFrmAtualizaViewliq::marcarTodos(bool marcado) {
    // Only what the window offers: a hidden item would refuse the whole run.
    for (const auto& [item, c] : caixas_)
        if (!c->isHidden()) c->setChecked(marcado);
    // These two are not in caixas_, so the loop above does not reach them.
    ckTransfEst_->setChecked(marcado);
    ckEstEmpBens_->setChecked(marcado);
}

// The data module asks this through VerificaOpcoes. The two boxes without a routine count, so
// ticking only one of them is still a choice.
bool TFrmAtualizaViewliq::algumaOpcao() const {
    for (const auto& [item, c] : caixas_)
        if (c->isChecked()) return true;
    return ckTransfEst_->isChecked() || ckEstEmpBens_->isChecked();
}

// Switches the whole first page instead of single controls. Qt keeps a child's own disabled state
// under a disabled parent, so a month list fixed by the remittance kind is still disabled when the
// page comes back. The SQL page is not affected.
void TFrmAtualizaViewliq::habilitar(bool sim) {
    // The month list and "Todos" keep their own state (the remittance kind decides it).
    paginas_->widget(0)->setEnabled(sim);
}

// ------------------------------------------------------------------ the run

std::optional<FimExecucao> TFrmAtualizaViewliq::executar() {
    // Returns nothing when a run is already on, and also when the run below ends in an exception.
    if (executando_) return std::nullopt;
    executando_ = true;
    habilitar(false);
    std::optional<FimExecucao> fim;
    try {
        // The month goes both as text and as a zero-based index, so March is index 2.
        fim = dmAtualiza_->Confirmar(cbMes_->currentText(), cbEnt_->currentText(),
                                     rbEncerramento_->isChecked(), rbAbertura_->isChecked(),
                                     cbMes_->currentIndex());
    } catch (...) {
        // Confirmar was cut short, so the wait window is handled here, before the error is
        // reported.
        aguarde_->destruir();
        AppException(std::current_exception());
    }
    // Reached after a normal end and after a caught exception alike. If the flag stayed set,
    // closeEvent and reject would keep refusing to close the window.
    executando_ = false;
    habilitar(true);
    return fim;
}

} // namespace kavro::seq::ui
