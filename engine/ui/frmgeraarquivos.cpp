/*
 * Runs the monthly SIM-AM file generation from one dialog: the clerk picks entity, month,
 * remittance kind, folder and files, and the results come back as rows in a grid. The check boxes
 * kept by file name are the shared selection; presets, group headings and the mark-all box write
 * it, and the run reads it back into the request. The dialog is also the generator's progress
 * sink, so progress calls return here and go on to the wait window. Construction builds the
 * widgets, and the first show then loads settings before entities. While the running flag is set,
 * closing or cancelling asks the generator to stop instead of leaving.
 */
#include "engine/ui/frmgeraarquivos.h"

#include "shell/ui/escolharemessa.h"

#include "engine/remessa.h"
#include "engine/sessaotdm.h"
#include "engine/ui/escolhaentidademes.h"
#include "engine/ui/frmvalidacao.h"
#include "engine/ui/modeloarquivos.h"
#include "engine/validacaoarquivos.h"
#include "engine/visualizadorlog.h"
#include "shell/apperror.h"
#include "shell/configerror.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/colunasfluidas.h"
#include "shell/ui/frmaguarde.h"
#include "shell/ui/grade.h"
#include "shell/ui/tabulacao.h"
#include "shell/ui/tamanhonatela.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kavro::engine::ui {
namespace {

// Section of the ini file that holds the folder settings; carregarConfiguracoes() and
// salvarConfiguracoes() must agree on it.
const QString kSecao = QStringLiteral("KAVRO2013");
// Tab captions in display order. They double as lookup keys: a module lands on the tab whose
// caption equals its aba, so a caption changed here alone sends that tab's modules to the first
// tab.
const char* const kAbas[] = {"Tabelas Cadastrais/Orçamento", "Patrimônio/Obras/Contratos",
                             "Tesouraria/Controle Interno/Tributário/Licitações",
                             "Módulo Contábil"};
// Style pesquisar() puts on a matching box; an empty style sheet takes it off again.
const QString kDestaque = QStringLiteral("QCheckBox { background-color: #fff38a; }");

// Between a file's name and its description in its caption.
const QString kSeparador = QStringLiteral(" || ");
// A file's box within its module's group.
constexpr int kRecuoDaCaixa = 24;

// Upper case without accents, so that "licitacao" finds "LICITAÇÃO".
QString dobrar(const QString& s) {
    // Form D splits an accented letter into its base letter and a combining mark, and the loop
    // drops the marks. "LICITAÇÃO" grows from 9 to 11 characters and comes out as the 9 of
    // "LICITACAO".
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing) r += c;
    return r.toUpper();
}

// The light red (255, 128, 128) of the suite's marked log entries.
QIcon marcaVermelhoClaro() {
    QPixmap p(14, 14);
    p.fill(QColor(255, 128, 128));
    return QIcon(p);
}

// Either file is enough. The answer is taken once, while the generator page is built, so a file
// created later shows the SQL button only in a new window.
bool arquivoDeDepuracao() {
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + "/tce_debug.config") ||
           QFileInfo::exists(QStringLiteral("C:\\Brasolt\\KOLV_8\\tce_debug.config"));
}

// "\r\r" and the count of the run's files that have no generator yet; empty when none.
QString textoNaoImplementados(const std::vector<ResultadoArquivo>& resultados) {
    // Works on the rows left by the run, not on the ticked boxes. The leading "\r\r" lets the text
    // be appended to another message; a caller that opens a message with it cuts those two
    // characters with mid(2).
    const auto n = std::count_if(resultados.begin(), resultados.end(),
                                 [](const auto& r) { return r.STATUS == kNaoImplementado; });
    if (n == 0) return {};
    if (n == 1)
        return QStringLiteral("\r\r1 arquivo selecionado não está implementado: não foi gerado "
                              "e não faz parte da remessa (\"Não implementado\" na lista).");
    return QStringLiteral("\r\r") + QString::number(n) +
           QStringLiteral(" arquivos selecionados não estão implementados: não foram gerados e "
                          "não fazem parte da remessa (\"Não implementado\" na lista).");
}

} // namespace

TFrmGeraArquivos::TFrmGeraArquivos(TDM& dm, QWidget* parent)
    : TFrmGeraArquivos(dm, layoutsDoPrograma(), parent) {}

// The order matters: the model reads from the generator, the sort proxy wraps the model, and
// montarPaginaGerador() puts the proxy into the grid, so each must exist before the next.
TFrmGeraArquivos::TFrmGeraArquivos(TDM& dm, const RegistroLayouts& layouts, QWidget* parent)
    : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("Gerador de Arquivos SIM-AM"));
    // The generator reports to the dialog itself; its calls arrive at criar(), total(), inc() and
    // the other progress methods at the end.
    ProgressSink& progresso = *this;
    g_ = std::make_unique<TDmGerar>(sessaoDe(dm), progresso, messages(), layouts);
    aguarde_ = new kavro::ui::TFrmAguarde(this);
    modelo_ = new ModeloArquivos(*g_, this);
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    // Sorting compares the values the model gives under UserRole, not the text shown in the cells.
    ordenado_->setSortRole(Qt::UserRole);

    // Page numbers are used as literals elsewhere: 0 is the generator, 1 the file choice, 2 the
    // SQL text. The order of the addWidget() calls has to keep them.
    paginas_ = new QStackedWidget(this);
    paginas_->addWidget(montarPaginaGerador());
    paginas_->addWidget(montarPaginaSelecao());
    sql_ = new QPlainTextEdit(this);
    sql_->setReadOnly(true);
    paginas_->addWidget(sql_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(paginas_);
    // Wide enough for the longest file caption of the choice, within the screen: on a narrow
    // screen the captions too long for it show in two lines, the file's name above its
    // description.
    const QSize sala = kavro::ui::salaNaTela(*this);
    // Width a caption loses to its surroundings. With a left margin of 9 and a scroll bar of 16,
    // for example, it is 36 + 16 + 32 = 84.
    const int bordas =
        4 * l->contentsMargins().left() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 32;
    // Captions are broken before the columns are measured below, since a shorter caption lowers
    // their minimum width. With 84 for the borders and 1000 of screen room, a box wider than 1000
    // - 84 - 24 = 892 is put on two lines.
    for (auto& [nome, c] : caixas_)
        if (c->sizeHint().width() + bordas + kRecuoDaCaixa > sala.width())
            c->setText(c->text().replace(kSeparador, QStringLiteral(" ||\n")));
    // 1000 is the least width asked for; the widest tab of modules can raise it.
    int largura = 1000;
    for (const auto* colunas : findChildren<kavro::ui::ColunasFluidas*>())
        largura = std::max(largura, colunas->minimumSizeHint().width() + bordas);
    kavro::ui::redimensionarNaTela(*this, {largura, 680});
}

TFrmGeraArquivos::~TFrmGeraArquivos() = default;

// The log menu fixes whether its entries are enabled when it is built, so a callback set after
// that enables them only at the next montarMenuLog().
void TFrmGeraArquivos::setAbrirLog(
    std::function<void(QWidget* parent, const std::string& logErro)> abrir) {
    abrirLog_ = std::move(abrir);
}

// An empty function is accepted and disables the button again.
void TFrmGeraArquivos::setAbrirLicitacoes(std::function<void(QWidget* parent)> abrir) {
    abrirLicitacoes_ = std::move(abrir);
    btLicitacoes_->setEnabled(static_cast<bool>(abrirLicitacoes_));
}

// Builds page 0, including the entity, month and folder panel from montarSelecao(). It needs the
// sort proxy to be in place already.
QWidget* TFrmGeraArquivos::montarPaginaGerador() {
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);

    auto* banner = new QLabel(QStringLiteral("SIM-AM - MOVIMENTO MENSAL"));
    QFont f = banner->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    banner->setFont(f);
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet(QStringLiteral("color: white; background-color: #1f4e79; padding: 6px;"));
    v->addWidget(banner);

    auto* topo = new QHBoxLayout;
    const auto escolha =
        kavro::ui::criarEscolhaRemessa(QStringLiteral("Selecione a Remessa de Envio"), this);
    auto* grupoRemessa = escolha.grupo;
    auto* gr = escolha.layout;
    remessas_ = escolha.botoes;
    rbMensal_ = escolha.mensal;
    rbAbertura_ = escolha.abertura;
    rbEncerramento_ = escolha.encerramento;
    btSelecionar_ = new QPushButton(QStringLiteral("Selecionar Arquivos"));
    auto* btLimpar = new QPushButton(QStringLiteral("Limpar Selec."));
    btLimpar->hide();
    gr->addWidget(btSelecionar_);
    gr->addWidget(btLimpar);
    // idClicked comes from the user's clicks and not from setChecked(). Code that checks rbMensal_
    // itself therefore has to call aplicarMensal() as well, and no question pops up when it does.
    connect(remessas_, &QButtonGroup::idClicked, this, &TFrmGeraArquivos::remessaEscolhida);
    connect(btSelecionar_, &QPushButton::clicked, this, [this] { paginas_->setCurrentIndex(1); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { marcarTodas(false); });
    topo->addWidget(grupoRemessa);
    painelSelecao_ = montarSelecao();
    topo->addWidget(painelSelecao_, 1);
    v->addLayout(topo);

    grade_ = new QTableView;
    grade_->setModel(ordenado_);
    kavro::ui::configurarGrade(*grade_, *modelo_,
                               {.ordenavel = true}); // engine order until a click
    v->addWidget(grade_, 1);

    auto* legenda = new QHBoxLayout;
    // The icon comes from the grid's model class, so the legend keeps no second set of status
    // pictures.
    auto item = [&](int status, const char* texto, bool visivel = true) {
        auto* icone = new QLabel;
        icone->setPixmap(ModeloArquivos::iconeStatus(status).pixmap(14, 14));
        auto* rotulo = new QLabel(QString::fromUtf8(texto));
        icone->setVisible(visivel);
        rotulo->setVisible(visivel);
        legenda->addWidget(icone);
        legenda->addWidget(rotulo);
        legenda->addSpacing(12);
    };
    item(kGerado, "Gerado com Sucesso");
    item(kComErros, "Arquivo com Erro(s)");
    item(kSemRegistros, "Arquivo sem Registros");
    item(kEscrevendo, "Preenchendo Arquivo");
    // A selected file without a generator: no clerk may take its row for a generated file.
    item(kNaoImplementado, "Não implementado");
    legenda->addStretch();
    v->addLayout(legenda);

    auto* botoes = new QHBoxLayout;
    // The menu starts empty and belongs to the button; montarMenuLog() fills it after a run with
    // errors, and only then does the button show.
    btLog_ = new QToolButton;
    btLog_->setText(QStringLiteral("Log de Erros"));
    btLog_->setPopupMode(QToolButton::InstantPopup);
    btLog_->setMenu(new QMenu(btLog_));
    btLog_->hide();
    auto* btSql = new QPushButton(QStringLiteral("SQL"));
    btSql->setVisible(arquivoDeDepuracao());
    connect(btSql, &QPushButton::clicked, this, [this] {
        sql_->setPlainText(g_->sqlRegistrado());
        paginas_->setCurrentIndex(paginas_->currentIndex() == 2 ? 0 : 2);
    });
    btValidar_ = new QPushButton(QStringLiteral("&Validar"));
    btValidar_->setToolTip(QStringLiteral("Confere os arquivos gerados antes do envio ao TCE"));
    btValidar_->hide();
    connect(btValidar_, &QPushButton::clicked, this, &TFrmGeraArquivos::validarArquivos);
    btGerar_ = new QPushButton(QStringLiteral("&Gerar Arquivos"));
    btCancelar_ = new QPushButton(QStringLiteral("Cancela&r"));
    connect(btGerar_, &QPushButton::clicked, this, &TFrmGeraArquivos::gerarArquivos);
    // One button for two jobs: cancelar() stops a run in progress and otherwise closes the window.
    connect(btCancelar_, &QPushButton::clicked, this, &TFrmGeraArquivos::cancelar);
    botoes->addWidget(btLog_);
    botoes->addWidget(btSql);
    botoes->addWidget(btValidar_);
    botoes->addStretch();
    botoes->addWidget(btGerar_);
    botoes->addWidget(btCancelar_);
    v->addLayout(botoes);
    return pagina;
}

// Builds the panel that habilitarSelecao() switches off as a whole during a run.
QWidget* TFrmGeraArquivos::montarSelecao() {
    auto* painel = new QGroupBox;
    auto* g = new QGridLayout(painel);
    edPasta_ = new QLineEdit;
    g->addWidget(
        kavro::ui::rotulo(QStringLiteral("&Pasta onde os arquivos serão salvos"), edPasta_), 0, 0,
        1, 2);
    btPasta_ = new QPushButton(QStringLiteral("..."));
    btPasta_->setToolTip(QStringLiteral("Escolher a pasta"));
    ckPastaAuto_ = new QCheckBox(QStringLiteral("Pastas Automáticas?"));
    // Automatic folders are the default; carregarConfiguracoes() only ever turns them off.
    ckPastaAuto_->setChecked(true);
    // The choice over the folder's button, not beside it: the folder row is no wider than the
    // entity's, month's and package's lists below it (a 1024x768 screen holds the window).
    g->addWidget(ckPastaAuto_, 0, 2, 1, 2, Qt::AlignRight);
    g->addWidget(edPasta_, 1, 0, 1, 3);
    g->addWidget(btPasta_, 1, 3);

    cbEnt_ = new QComboBox;
    cbEnt_->setMinimumContentsLength(30);
    // The whole entity name shows: the box widens to its longest name.
    cbEnt_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbMes_ = new QComboBox;
    cbMes_->addItems(nomesDosMeses());
    cbPacote_ = new QComboBox;
    cbPacote_->addItems({QStringLiteral("ENVIO NORMAL"), QStringLiteral("REENVIO DE LICITAÇÃO")});
    btLicitacoes_ = new QPushButton(QStringLiteral("&Licitações"));
    // The tender choice of the re-send lives in its own window, wired by the program.
    btLicitacoes_->setEnabled(false);
    // Push buttons in a dialog are auto-default in Qt, so Enter could press this one and open the
    // tender window.
    btLicitacoes_->setAutoDefault(false);
    btLicitacoes_->hide();
    connect(btLicitacoes_, &QPushButton::clicked, this, [this] {
        if (abrirLicitacoes_) abrirLicitacoes_(this);
    });
    g->addWidget(kavro::ui::rotulo(QStringLiteral("&Entidade"), cbEnt_), 2, 0);
    g->addWidget(kavro::ui::rotulo(QStringLiteral("&Mês de Referência"), cbMes_), 2, 1);
    g->addWidget(kavro::ui::rotulo(QStringLiteral("&Tipo de Pacote Mensal"), cbPacote_), 2, 2, 1,
                 2);
    g->addWidget(cbEnt_, 3, 0);
    g->addWidget(cbMes_, 3, 1);
    g->addWidget(cbPacote_, 3, 2, 1, 2);
    g->addWidget(btLicitacoes_, 4, 2, 1, 2);
    g->setColumnStretch(0, 2);

    // Connected after the lists are filled: adding the first item to an empty combo box changes
    // its index, and the slots would run in the middle of construction.
    connect(ckPastaAuto_, &QCheckBox::toggled, this, [this] { atualizarPasta(); });
    connect(cbEnt_, &QComboBox::currentIndexChanged, this, [this] { atualizarPasta(); });
    connect(cbMes_, &QComboBox::currentIndexChanged, this, [this] { atualizarPasta(); });
    connect(cbPacote_, &QComboBox::currentIndexChanged, this, &TFrmGeraArquivos::pacoteEscolhido);
    connect(btPasta_, &QPushButton::clicked, this, &TFrmGeraArquivos::escolherPasta);
    return painel;
}

// Builds page 1 from the catalogue and fills caixas_ and grupos_, on which presets, search and the
// run depend. A module none of whose files has a box gets no frame.
QWidget* TFrmGeraArquivos::montarPaginaSelecao() {
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    auto* titulo = new QLabel(QStringLiteral("Sel. Arquivos"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);

    auto* abas = new QTabWidget;
    // The modules side by side as far as the width allows, the others below: the page scrolls
    // downwards, and no description is cut at the side.
    std::map<QString, kavro::ui::ColunasFluidas*> grades;
    for (const char* nome : kAbas) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        auto* conteudo = new kavro::ui::ColunasFluidas;
        area->setWidget(conteudo);
        abas->addTab(area, QString::fromUtf8(nome));
        grades[QString::fromUtf8(nome)] = conteudo;
    }
    for (const auto& m : catalogo::modulos()) {
        const auto arquivos = catalogo::arquivosDoModulo(m.id);
        bool algumaCaixa = false;
        for (const auto& a : arquivos)
            algumaCaixa = algumaCaixa || a.temCaixa();
        if (!algumaCaixa) continue;
        // A module with a group gets a check box as its heading, so its frame stays untitled; the
        // others show their name as the frame's title.
        auto* caixaModulo = new QGroupBox(m.grupo.isEmpty() ? m.nome : QString());
        auto* lv = new QVBoxLayout(caixaModulo);
        if (!m.grupo.isEmpty()) {
            auto* grupo = new QCheckBox(m.grupo);
            QFont fg = grupo->font();
            fg.setBold(true);
            grupo->setFont(fg);
            grupos_[m.tag] = grupo;
            const int tag = m.tag;
            // clicked, not toggled: aplicarPreset() sets the group boxes after the file boxes, and
            // a toggled signal would make marcarGrupo() overwrite the preset just applied.
            connect(grupo, &QCheckBox::clicked, this,
                    [this, tag](bool marcado) { marcarGrupo(tag, marcado); });
            lv->addWidget(grupo);
        }
        for (const auto& a : arquivos) {
            if (!a.temCaixa()) continue;
            auto* c = new QCheckBox(catalogo::legenda(a));
            c->setVisible(a.caixa == catalogo::Caixa::Visivel);
            // Hidden boxes stay out of the layout so that they never take room.
            if (a.caixa == catalogo::Caixa::Visivel)
                lv->addWidget(c);
            else
                c->setParent(caixaModulo);
            // Hidden boxes are registered too. They can be ticked by a preset, a group or the
            // mark-all box, and gerarArquivos() then requests their files like the visible ones.
            caixas_[std::string(a.nome)] = c;
        }
        // A module whose aba matches no tab goes to the first one rather than being lost.
        const QString aba = grades.count(m.aba) ? m.aba : QString::fromUtf8(kAbas[0]);
        grades[aba]->adicionar(caixaModulo);
    }
    v->addWidget(abas, 1);

    auto* baixo = new QHBoxLayout;
    edPesquisa_ = new QLineEdit;
    baixo->addWidget(kavro::ui::rotulo(QStringLiteral("&Pesquisar:"), edPesquisa_));
    edPesquisa_->setClearButtonEnabled(true);
    lbOcorrencias_ = new QLabel(QStringLiteral("0 Ocorrências"));
    lbOcorrencias_->hide();
    ckTodos_ = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos"));
    auto* btFechar = new QPushButton(QStringLiteral("&Fechar seleção"));
    baixo->addWidget(edPesquisa_, 1);
    baixo->addWidget(lbOcorrencias_);
    baixo->addSpacing(20);
    baixo->addWidget(ckTodos_);
    baixo->addStretch();
    baixo->addWidget(btFechar);
    v->addLayout(baixo);
    connect(edPesquisa_, &QLineEdit::textChanged, this, &TFrmGeraArquivos::pesquisar);
    connect(ckTodos_, &QCheckBox::clicked, this, &TFrmGeraArquivos::marcarTodas);
    connect(btFechar, &QPushButton::clicked, this, [this] { paginas_->setCurrentIndex(0); });
    return pagina;
}

// Null for a file that has no box in the catalogue, so callers test the result before using it.
QCheckBox* TFrmGeraArquivos::caixa(std::string_view arquivo) const {
    const auto it = caixas_.find(arquivo);
    return it == caixas_.end() ? nullptr : it->second;
}

QCheckBox* TFrmGeraArquivos::caixaGrupo(int tag) const {
    const auto it = grupos_.find(tag);
    return it == grupos_.end() ? nullptr : it->second;
}

// Counts hidden boxes as well: three visible ticks and one hidden tick give 4.
int TFrmGeraArquivos::caixasMarcadas() const {
    int n = 0;
    for (const auto& [nome, c] : caixas_)
        n += c->isChecked() ? 1 : 0;
    return n;
}

// ------------------------------------------------------------------ opening and closing

void TFrmGeraArquivos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window hidden and shown again keeps the clerk's choices; loading happens at the first show
    // only.
    if (iniciado_) return;
    iniciado_ = true;
    paginas_->setCurrentIndex(0);
    // Must come before carregarEntidades(), which ends up in atualizarPasta(). With the automatic
    // box already cleared, that call leaves the saved folder in the field; the other way round the
    // computed path would be written first.
    carregarConfiguracoes();
    btLog_->hide();
    carregarEntidades();
}

void TFrmGeraArquivos::carregarConfiguracoes() {
    const IniFile& ini = dm_.ini();
    // A missing entry counts as "S", and any other value means a folder chosen by hand. The
    // blocker keeps the box from starting atualizarPasta() while the settings are still being
    // read.
    if (ini.readString(kSecao, QStringLiteral("PASTAAUTOMATICA"), QStringLiteral("S")) != "S") {
        const QSignalBlocker b(ckPastaAuto_);
        ckPastaAuto_->setChecked(false);
        edPasta_->setText(ini.readString(kSecao, QStringLiteral("PASTACAMINHO")));
    }
}

void TFrmGeraArquivos::salvarConfiguracoes() {
    // A failed write is reported as a warning and goes no further, so the window still closes. In
    // automatic mode the path is not written, which leaves an earlier PASTACAMINHO in the file.
    try {
        IniFile& ini = dm_.ini();
        if (ckPastaAuto_->isChecked()) {
            ini.writeString(kSecao, QStringLiteral("PASTAAUTOMATICA"), QStringLiteral("S"));
        } else {
            ini.writeString(kSecao, QStringLiteral("PASTAAUTOMATICA"), QStringLiteral("N"));
            ini.writeString(kSecao, QStringLiteral("PASTACAMINHO"), edPasta_->text());
        }
    } catch (const ConfigError& e) {
        messages().show(MessageKind::Warning, e.message(), QStringLiteral("Atenção"));
    }
}

void TFrmGeraArquivos::carregarEntidades() {
    preencherEntidades(cbEnt_, dm_.entidades());
    // -1 when there are no entities; empresaEscolhida() then answers 0 and atualizarPasta() does
    // nothing.
    cbEnt_->setCurrentIndex(cbEnt_->count() > 0 ? 0 : -1);
    {
        const QSignalBlocker bm(cbMes_);
        cbMes_->setCurrentIndex(0);
    }
    // Called outright because the month's signal is blocked above and the entity's index may not
    // have changed, in which case no signal would come.
    atualizarPasta();
    rbMensal_->setChecked(true);
    aplicarMensal();
}

void TFrmGeraArquivos::closeEvent(QCloseEvent* e) {
    if (executando_) {
        // The run owns the window until it stops: closing asks it to stop first.
        cancelar();
        e->ignore();
        return;
    }
    salvarConfiguracoes();
    QDialog::closeEvent(e);
}

// Esc calls reject() directly, so the check for a run and the saving are needed here too.
// QDialog::closeEvent() also calls reject() while the window is visible, so an ordinary close
// passes through both methods.
void TFrmGeraArquivos::reject() {
    if (executando_) {
        cancelar();
        return;
    }
    salvarConfiguracoes();
    QDialog::reject();
}

// ------------------------------------------------------------------ entity, month, folder

int TFrmGeraArquivos::empresaEscolhida() const {
    // The company number travels as the item's data, not as its position in the list.
    return cbEnt_->currentIndex() < 0 ? 0 : cbEnt_->currentData().toInt();
}

int TFrmGeraArquivos::tipoEntidade() const {
    return dm_.entidades().tipo(empresaEscolhida());
}

void TFrmGeraArquivos::atualizarPasta() {
    // Computes the automatic folder from server path, company, fiscal year and month; list index 0
    // is month 1. VarLocalArquivos receives this path even when the clerk uses another folder,
    // while the run takes its folder from the field.
    if (cbEnt_->currentIndex() < 0) return;
    const int empresa = empresaEscolhida();
    const QString servidor = dm_.VarLocalServidor;
    const QString pasta =
        pastaAutomatica(servidor, empresa, dm_.CadCli().FExercicio, cbMes_->currentIndex() + 1);
    dm_.VarLocalArquivos = pasta;
    QDir().mkpath(servidor);
    // Three digits with leading zeros: company 7 gets the folder "007". This level is created in
    // both modes, the month's folder only in automatic mode.
    QDir().mkpath(QDir(servidor).filePath(QString::asprintf("%03d", empresa)));
    if (ckPastaAuto_->isChecked()) {
        edPasta_->setText(pasta);
        QDir().mkpath(pasta);
    }
}

void TFrmGeraArquivos::escolherPasta() {
    const QString d = QFileDialog::getExistingDirectory(this, QString(), edPasta_->text());
    // An empty answer means the clerk cancelled, and the old path stays. A chosen path ends in a
    // separator. With the automatic box ticked, the next entity or month change replaces it.
    if (d.isEmpty()) return;
    edPasta_->setText(QDir::toNativeSeparators(d) + QDir::separator());
}

// ------------------------------------------------------------------ remittance presets

void TFrmGeraArquivos::aplicarPreset(catalogo::TipoRemessa tipo) {
    // Clears first so that nothing ticked earlier survives, then ticks what the catalogue lists
    // for this remittance and entity type. Manual ticks are lost. Group headings are set for the
    // monthly kind alone and do not touch the files below them.
    for (auto& [nome, c] : caixas_)
        c->setChecked(false);
    for (auto nome : catalogo::caixasMarcadas(tipo, tipoEntidade()))
        if (auto* c = caixa(nome)) c->setChecked(true);
    for (auto& [tag, c] : grupos_)
        c->setChecked(tipo == catalogo::TipoRemessa::Mensal);
}

void TFrmGeraArquivos::aplicarMensal() {
    // Undoes the locks that the opening and closing remittances put on month and package.
    cbMes_->setEnabled(true);
    cbPacote_->setEnabled(true);
    aplicarPreset(catalogo::TipoRemessa::Mensal);
}

void TFrmGeraArquivos::remessaEscolhida(int id) {
    using catalogo::TipoRemessa;
    // Button ids: 0 is monthly, 1 opening, anything else closing.
    if (id == 0) {
        aplicarMensal();
        return;
    }
    const bool abertura = id == 1;
    const QString nome = abertura ? QStringLiteral("Abertura de Exercício")
                                  : QStringLiteral("Encerramento de Exercício");
    if (!messages().ask(QStringLiteral("Deseja marcar somente os arquivos da remessa \"") + nome +
                            "\"?",
                        false, QStringLiteral("Aviso"))) {
        // A refusal does not restore the previous ticks: the click has already moved the radio
        // button, so the window goes back to the full monthly preset.
        rbMensal_->setChecked(true);
        aplicarMensal();
        return;
    }
    aplicarPreset(abertura ? TipoRemessa::Abertura : TipoRemessa::Encerramento);
    {
        // A change of package would call pacoteEscolhido(), which returns to monthly and would
        // undo the preset applied just above.
        const QSignalBlocker b(cbPacote_);
        cbPacote_->setCurrentIndex(0);
    }
    cbPacote_->setEnabled(false);
    // Index 0 is January and 11 December, sent as months 1 and 12. The signal is left on here so
    // that the automatic folder follows.
    cbMes_->setCurrentIndex(abertura ? 0 : 11);
    cbMes_->setEnabled(false);
}

void TFrmGeraArquivos::pacoteEscolhido(int indice) {
    const bool reenvio = indice == 1;
    btLicitacoes_->setVisible(reenvio);
    for (auto* b : remessas_->buttons())
        b->setEnabled(!reenvio);
    if (reenvio) {
        // An exclusive button group refuses to leave no button checked, so exclusivity is lifted
        // while they are cleared. A re-send has no remittance kind selected, and gerarArquivos()
        // recognises it by the package list.
        remessas_->setExclusive(false);
        for (auto* b : remessas_->buttons())
            b->setChecked(false);
        remessas_->setExclusive(true);
        aplicarPreset(catalogo::TipoRemessa::Reenvio);
    } else {
        rbMensal_->setChecked(true);
        aplicarMensal();
    }
}

void TFrmGeraArquivos::marcarGrupo(int tag, bool marcado) {
    // Goes by tag rather than by module, so modules that share a tag change together, hidden boxes
    // included.
    for (const auto& a : catalogo::arquivos())
        if (a.temCaixa() && catalogo::modulo(a.modulo).tag == tag)
            if (auto* c = caixa(a.nome)) c->setChecked(marcado);
}

void TFrmGeraArquivos::marcarTodas(bool marcado) {
    for (auto& [nome, c] : caixas_)
        c->setChecked(marcado);
    for (auto& [tag, c] : grupos_)
        c->setChecked(marcado);
}

void TFrmGeraArquivos::pesquisar(const QString& texto) {
    // Blank text matches nothing, which clears old highlights and hides the counter. Captions
    // broken in two by the constructor get their line break turned back into a space, so a search
    // across the break still matches.
    const QString procura = dobrar(texto.trimmed());
    int n = 0;
    for (auto& [nome, c] : caixas_) {
        // Hidden boxes are never highlighted nor counted: the user cannot see them.
        const bool conta = !procura.isEmpty() && !c->isHidden() &&
                           dobrar(QString(c->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                               .contains(procura);
        c->setStyleSheet(conta ? kDestaque : QString());
        n += conta ? 1 : 0;
    }
    lbOcorrencias_->setVisible(!procura.isEmpty());
    lbOcorrencias_->setText(QString::number(n) + QStringLiteral(" Ocorrências"));
}

// ------------------------------------------------------------------ the run

void TFrmGeraArquivos::habilitarSelecao(bool sim) {
    // The cancel button is left out on purpose of this list: it has to work during a run. The
    // remittance buttons come back only with the normal package, since a re-send keeps them
    // disabled.
    painelSelecao_->setEnabled(sim);
    for (auto* b : remessas_->buttons())
        b->setEnabled(sim && cbPacote_->currentIndex() == 0);
    btSelecionar_->setEnabled(sim);
    btGerar_->setEnabled(sim);
    btLog_->setEnabled(sim);
    paginas_->widget(1)->setEnabled(sim);
    // The main window's navigation is already blocked: this window is modal. Disabling the
    // main window would disable this one with it, cancel button included.
}

void TFrmGeraArquivos::gerarArquivos() {
    // Events can be handled while the generator works, so a second request may arrive before the
    // first has ended.
    if (executando_) return;
    using catalogo::TipoRemessa;
    btLog_->hide();
    btValidar_->hide();
    PedidoRemessa pedido;
    pedido.empresa = empresaEscolhida();
    pedido.mes = cbMes_->currentIndex() + 1;
    // The package is tested first because a re-send leaves no radio button checked and would
    // otherwise fall through to monthly.
    pedido.tipo = cbPacote_->currentIndex() == 1 ? TipoRemessa::Reenvio
                  : rbAbertura_->isChecked()     ? TipoRemessa::Abertura
                  : rbEncerramento_->isChecked() ? TipoRemessa::Encerramento
                                                 : TipoRemessa::Mensal;
    std::vector<std::string> marcadas;
    // Walking the catalogue instead of the box map gives the request the catalogue's order,
    // whatever order the boxes were ticked in.
    for (const auto& a : catalogo::arquivos())
        if (auto* c = caixa(a.nome); c && c->isChecked()) marcadas.emplace_back(a.nome);
    pedido.arquivos = std::move(marcadas);
    pedido.pasta = edPasta_->text().trimmed();
    // Checked before the running flag is set, so this early return has nothing to unlock.
    if (pedido.pasta.isEmpty()) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Informe a pasta onde os arquivos serão salvos."),
                        QStringLiteral("Atenção"));
        return;
    }

    // Set before the generator starts: cancelar(), closeEvent() and reject() use it to tell a stop
    // request from a close.
    executando_ = true;
    habilitarSelecao(false);
    aguarde_->criar(QString(), QStringLiteral("Aguarde a conclusão da geração dos arquivos!"));
    // Lives outside the try and is filled by reference, so the folder of the replaced files can
    // still be reported when the run ends in an exception.
    ResultadoRemessa r;
    bool falhou = false;
    try {
        gerarRemessa(*g_, dm_.entidades(), pedido, r);
    } catch (const RemessaRecusada& e) {
        falhou = true;
        // The wait window goes before the message is shown. After a failure destruir() runs again
        // below, so it has to bear a second call.
        aguarde_->destruir();
        messages().show(MessageKind::Error, e.mensagem(), QStringLiteral("Aviso"));
    } catch (const std::exception& e) {
        falhou = true;
        aguarde_->destruir();
        messages().show(MessageKind::Error, textoDoErro(e), QStringLiteral("Atenção"));
    }
    aguarde_->destruir();
    // Done on success, failure and cancellation alike, so the grid and the SQL page reflect
    // whatever the run reached.
    modelo_->recarregar();
    sql_->setPlainText(g_->sqlRegistrado());
    executando_ = false;
    habilitarSelecao(true);
    if (grade_->model()->rowCount() > 0) grade_->selectRow(0);
    // The files this run replaced are kept beside the output folder; the user is told where.
    const QString anteriores =
        r.anteriores.pasta.isEmpty()
            ? QString()
            : QStringLiteral("\r\rOs arquivos anteriores desta pasta foram guardados em:\r") +
                  QDir::toNativeSeparators(r.anteriores.pasta);
    // Selected files without a generator are counted, so that the end message never lets a
    // partial remittance pass for a whole one.
    const QString naoGerados = textoNaoImplementados(g_->CdsArquivos());
    btValidar_->setVisible(!g_->CdsArquivos().empty());
    if (falhou) {
        // The cause has already been shown; what remains to tell is where the earlier files went.
        // mid(2) drops the leading "\r\r", as this text now opens the message.
        if (!anteriores.isEmpty())
            messages().show(MessageKind::Information, anteriores.mid(2), QStringLiteral("Atenção"));
        return;
    }
    // The order sets the priority: cancellation, then errors, then files without a generator, then
    // plain success. A run with errors also carries the count of files not generated and the
    // numbering notice.
    if (r.cancelada) {
        messages().show(MessageKind::Information,
                        QStringLiteral("Progresso Cancelado") + anteriores);
    } else if (r.existeErro) {
        montarMenuLog();
        btLog_->show();
        messages().show(MessageKind::Error,
                        QStringLiteral("Arquivo(s) gerado(s) com erro(s)! \rVerifique o "
                                       "relatório de Log de erros.") +
                            naoGerados +
                            (r.numeracao.empty()
                                 ? QString()
                                 : QStringLiteral("\r\r") + avisoNumeracao(r.numeracao)) +
                            anteriores,
                        QStringLiteral("Atenção"));
    } else if (!naoGerados.isEmpty()) {
        messages().show(MessageKind::Warning,
                        naoGerados.mid(2) +
                            QStringLiteral("\rOs demais arquivos foram gerados com sucesso.") +
                            anteriores,
                        QStringLiteral("Atenção"));
    } else {
        messages().show(MessageKind::Information,
                        QStringLiteral("Arquivos gerados com sucesso.") + anteriores,
                        QStringLiteral("Atenção"));
    }
}

void TFrmGeraArquivos::validarArquivos() {
    if (executando_) return;
    ResultadoValidacao r;
    try {
        // Checks the generator's own folder, not the folder field, which the clerk may have
        // changed since the run.
        r = validarPasta(g_->pasta());
    } catch (const ValidacaoError& e) {
        messages().show(MessageKind::Error, QString::fromUtf8(e.what()), QStringLiteral("Atenção"));
        return;
    }
    if (r.limpo()) {
        messages().show(MessageKind::Information, conclusaoValidacao(r), QStringLiteral("Atenção"));
        return;
    }
    // open() returns at once, so the window cannot live on the stack; it deletes itself when
    // closed.
    auto* janela = new TFrmValidacao(g_->pasta(), r, this);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->open();
}

void TFrmGeraArquivos::cancelar() {
    if (!executando_) {
        close();
        return;
    }
    // Only a request: the flag stays set until gerarRemessa() returns to gerarArquivos(), which
    // then unlocks the window and reports the cancellation.
    g_->cancelar();
}

void TFrmGeraArquivos::montarMenuLog() {
    QMenu* menu = btLog_->menu();
    // Built anew after each run with errors, so marks from an earlier run do not linger.
    menu->clear();
    for (const EntradaLog& entrada : entradasLog()) {
        QAction* a = menu->addAction(entrada.legenda);
        const std::string arquivo = entrada.arquivo.toStdString();
        // Modules whose last run recorded findings stand out in light red; a module that ran
        // clean has its tag at 0 and is drawn as the others.
        const auto tag = g_->tagsMenu().find(arquivo);
        if (tag != g_->tagsMenu().end() && tag->second != 0) {
            a->setIcon(marcaVermelhoClaro());
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
        a->setEnabled(static_cast<bool>(abrirLog_));
        // The file name is captured by value because the action outlives the loop's variables. The
        // callback is tested again at the click, as it may have been replaced since.
        connect(a, &QAction::triggered, this, [this, arquivo] {
            if (abrirLog_) abrirLog_(this, arquivo);
        });
    }
}

// ------------------------------------------------------------------ progress

void TFrmGeraArquivos::criar(const QString& modulo, const QString& titulo) {
    // Besides opening the wait window for the new step, this reloads the grid, so statuses change
    // on screen during the run and not just at its end.
    aguarde_->criar(modulo, titulo);
    modelo_->recarregar();
}
void TFrmGeraArquivos::total(long long rows) {
    // This and the calls below go straight to the wait window and leave the grid alone; reloading
    // it for each record would be costly.
    aguarde_->total(rows);
}
void TFrmGeraArquivos::inc() {
    aguarde_->inc();
}
void TFrmGeraArquivos::zerar() {
    aguarde_->zerar();
}
void TFrmGeraArquivos::destruir() {
    aguarde_->destruir();
}
void TFrmGeraArquivos::processEvents() {
    aguarde_->processEvents();
}

} // namespace kavro::engine::ui
