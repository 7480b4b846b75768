/*
 * Runs a window with two tabs: one browses and edits the registry of persons, the other lists
 * candidates from a chosen origin and imports the marked ones. On the first tab the grid sits on a
 * sorting proxy over modelo_, and its current row feeds the panel unless editando_ is set. On the
 * second, importacao_ holds the candidates and the grid shows the positions that pass the filter.
 * A write on either tab is followed by depoisDeGravar and then recarregar, so the shared copy and
 * the list agree again. Steps that reach the database mostly run inside protegido, which reports
 * what they throw.
 */
#include "modules/cadastros/ui/frmpessoaam.h"

#include "modules/cadastros/ui/frmlocpessoaam.h"
#include "modules/cadastros/ui/modelocandidatos.h"
#include "modules/cadastros/ui/modelopessoas.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/modos.h"
#include "shell/ui/tabulacao.h"
#include "shell/util_texto.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

const QString kAviso = QStringLiteral("Aviso");

// "Aguarde!": the wait window of the long steps of the import tab. It shows itself only when
// a step lasts, so quick lists do not flash a window.
class Espera {
public:
    // The range 0 to 0 makes a busy indicator with no known end, until passo brings a total.
    Espera(QWidget* pai, const QString& texto) : d_(texto, QString(), 0, 0, pai) {
        d_.setWindowTitle(QStringLiteral("Aguarde!"));
        d_.setCancelButton(nullptr);
        d_.setWindowModality(Qt::WindowModal);
        d_.setMinimumDuration(400);
        // Override cursors stack, so this one needs the matching restore in the destructor, which
        // also runs when the step throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Espera() {
        // Hides the window and stops the timer that might still be about to show it.
        d_.reset();
        QApplication::restoreOverrideCursor();
    }
    // A modal QProgressDialog processes events inside setValue, so window events can be handled in
    // the middle of the step that reports progress.
    void passo(int atual, int total) {
        if (d_.maximum() != total) d_.setMaximum(total);
        d_.setValue(atual);
    }

private:
    QProgressDialog d_;
};

QLineEdit* caixaTexto(int tamanho) {
    auto* e = new QLineEdit;
    e->setMaxLength(tamanho);
    return e;
}

// Errors that no step expected (a lost connection, a failing query) end the step and are
// explained by the error presentation.
template <typename F> void protegido(F&& passo) {
    // What follows the throw inside the step is skipped, but the caller goes on after protegido.
    // Callers that need the outcome keep a variable outside the step, as confirmar does with
    // gravou.
    try {
        passo();
    } catch (...) {
        AppException(std::current_exception());
    }
}

} // namespace

TFrmPessoaAM::TFrmPessoaAM(TDM& dm, QWidget* parent)
    : QWidget(parent), dm_(dm), conexao_(dm.Conexao()),
      importacao_(std::make_unique<ImportacaoPessoas>()) {
    setWindowTitle(QStringLiteral("Cadastro de Pessoas"));
    abas_ = new QTabWidget;
    // importacao_ is created in the initializer list because montarImportacao hands it to the
    // candidates model.
    abas_->addTab(montarCadastro(), QStringLiteral("Cadastro de Pessoas"));
    abas_->addTab(montarImportacao(), QStringLiteral("Opções de Importação"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(abas_);

    // Needs the grids and fields built above. A failure here is reported and the window still
    // opens, with its modes set below.
    protegido([&] { recarregar(); });
    modoEdicao(false);
    abas_->setCurrentIndex(0);
}

TFrmPessoaAM::~TFrmPessoaAM() = default;

// ------------------------------------------------------------------ layout

QWidget* TFrmPessoaAM::montarCadastro() {
    auto* pagina = new QWidget;
    modelo_ = new ModeloPessoas(this);
    // Grid rows are rows of this proxy, and a sort changes them. Anything that goes from the grid
    // to modelo_ must use mapToSource, and mapFromSource on the way back.
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    // Sorting compares the values the model gives for UserRole, not the text on the screen.
    ordenado_->setSortRole(Qt::UserRole);
    grade_ = new QTableView;
    grade_->setModel(ordenado_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.ordenavel = true}); // a title click sorts
    // Connected after setModel, because that call gives the view a new selection model and a
    // connection to the earlier one would be lost.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { protegido([&] { mostrarAtual(); }); });

    cbTipo_ = new QComboBox;
    // The type code is the item data; mostrar and lerCampos work with it and not with the caption.
    for (int tipo : {kCpf, kCnpj, kOutroDocumento})
        cbTipo_->addItem(ModeloPessoas::descricaoTipo(tipo), tipo);
    edDoc_ = caixaTexto(18);
    // Digits only: the court wants the document without punctuation.
    edDoc_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edDoc_));
    // A whole document shows even when a narrow screen squeezes the panel.
    edDoc_->setMinimumWidth(edDoc_->fontMetrics().horizontalAdvance(QString(18, u'0')) + 12);
    edNome_ = caixaTexto(100);
    edEndereco_ = caixaTexto(250);
    edUf_ = caixaTexto(2);
    edUf_->setMaximumWidth(50);
    edCep_ = caixaTexto(9);
    edCep_->setMaximumWidth(110);
    cbMunicipio_ = new QComboBox;
    cbMunicipio_->setMinimumWidth(280);
    ckFolha_ = new QCheckBox(QStringLiteral("Origem Folha"));
    ckGerado_ = new QCheckBox(QStringLiteral("Gerado p/ TCE"));
    ckExcluido_ = new QCheckBox(QStringLiteral("Excluído SIM-AM"));
    edDataGerado_ = new QLineEdit;
    edDataGerado_->setMaximumWidth(110);
    // Rebuilds the list of municipalities for the state just typed, after turning "pr" into "PR".
    // The selected code is read first because the rebuild clears the combo; passing it on keeps
    // the selection.
    connect(edUf_, &QLineEdit::editingFinished, this, [this] {
        // The field can also lose the focus while browsing, when the panel must stay as the record
        // has it.
        if (!editando_) return;
        const QString uf = edUf_->text().trimmed().toUpper();
        edUf_->setText(uf);
        const QVariant ibge = cbMunicipio_->currentData();
        protegido([&] {
            carregarMunicipios(toCp1252(uf),
                               ibge.isValid() ? std::optional<int>(ibge.toInt()) : std::nullopt);
        });
    });

    auto* campos = new QGridLayout;
    int linha = 0;
    const auto rotulo = [](const char* t, QWidget* campo) {
        return kavro::ui::rotulo(QString::fromUtf8(t), campo);
    };
    campos->addWidget(rotulo("&Tipo de Documento", cbTipo_), linha, 0);
    campos->addWidget(cbTipo_, linha, 1);
    campos->addWidget(rotulo("&Documento", edDoc_), linha, 2);
    campos->addWidget(edDoc_, linha, 3);
    campos->addWidget(ckFolha_, linha, 4);
    ++linha;
    campos->addWidget(rotulo("&Nome", edNome_), linha, 0);
    campos->addWidget(edNome_, linha, 1, 1, 3);
    campos->addWidget(ckGerado_, linha, 4);
    ++linha;
    campos->addWidget(rotulo("End&ereço", edEndereco_), linha, 0);
    campos->addWidget(edEndereco_, linha, 1, 1, 3);
    campos->addWidget(ckExcluido_, linha, 4);
    ++linha;
    auto* lugar = new QHBoxLayout;
    lugar->addWidget(edUf_);
    lugar->addWidget(rotulo("CE&P", edCep_));
    lugar->addWidget(edCep_);
    lugar->addStretch();
    campos->addWidget(rotulo("&UF", edUf_), linha, 0);
    campos->addLayout(lugar, linha, 1, 1, 3);
    // The date under its caption keeps the column of marks as narrow as its captions.
    campos->addWidget(rotulo("Data &gerado p/ TCE", edDataGerado_), linha, 4);
    ++linha;
    // The municipality has a row of its own, as wide as the name: beside the state and the
    // postal code its list would make the panel wider than a 1024-wide screen leaves it.
    campos->addWidget(rotulo("&Município (IBGE)", cbMunicipio_), linha, 0);
    campos->addWidget(cbMunicipio_, linha, 1, 1, 3);
    campos->addWidget(edDataGerado_, linha, 4, Qt::AlignLeft);
    campos->setColumnStretch(3, 1);

    // These fields pass their keys through eventFilter. The two marks and the date that
    // Desabilita_SIMAM disables are left out, since a disabled widget does not take the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{cbTipo_, edDoc_, edNome_, edEndereco_, edUf_,
                                                      edCep_, cbMunicipio_, ckFolha_})
        w->installEventFilter(this);

    btInserir_ = new QPushButton(QStringLiteral("Inserir"));
    btAlterar_ = new QPushButton(QStringLiteral("Alterar"));
    btExcluir_ = new QPushButton(QStringLiteral("Excluir"));
    btConfirmar_ = new QPushButton(QStringLiteral("Confirmar"));
    btConfirmar_->setObjectName(QStringLiteral("BTNOK"));
    btCancelar_ = new QPushButton(QStringLiteral("Cancela&r"));
    btCancelar_->setObjectName(QStringLiteral("BTNCANCEL"));
    btLocalizar_ = new QPushButton(QStringLiteral("Localizar"));
    btFechar_ = new QPushButton(QStringLiteral("Fechar"));
    connect(btInserir_, &QPushButton::clicked, this, &TFrmPessoaAM::inserir);
    connect(btAlterar_, &QPushButton::clicked, this, &TFrmPessoaAM::alterar);
    connect(btExcluir_, &QPushButton::clicked, this, &TFrmPessoaAM::excluir);
    connect(btConfirmar_, &QPushButton::clicked, this, &TFrmPessoaAM::confirmar);
    connect(btCancelar_, &QPushButton::clicked, this, &TFrmPessoaAM::cancelar);
    connect(btLocalizar_, &QPushButton::clicked, this, &TFrmPessoaAM::localizar);
    connect(btFechar_, &QPushButton::clicked, this, &QWidget::close);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b :
         {btInserir_, btAlterar_, btExcluir_, btConfirmar_, btCancelar_, btLocalizar_}) {
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    botoes->addWidget(btFechar_);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(grade_, 1);
    auto* dados = new QGroupBox;
    dados->setLayout(campos);
    v->addWidget(dados);
    v->addLayout(botoes);
    return pagina;
}

QWidget* TFrmPessoaAM::montarImportacao() {
    auto* pagina = new QWidget;
    auto* grupo = new QGroupBox(QStringLiteral("Origem"));
    auto* radios = new QGridLayout(grupo);
    origens_ = new QButtonGroup(this);
    const auto& lista = origensImportacao();
    // The button id is the position in origensImportacao(), which escolherOrigem uses as its
    // index. The buttons fill columns of three: k = 4 lands in row 1, column 1.
    for (std::size_t k = 0; k < lista.size(); ++k) {
        auto* r = new QRadioButton(lista[k].legenda);
        origens_->addButton(r, static_cast<int>(k));
        radios->addWidget(r, static_cast<int>(k % 3), static_cast<int>(k / 3));
    }
    // idClicked answers to clicks and not to setChecked, so escolherOrigem can check the button
    // itself without being called again.
    connect(origens_, &QButtonGroup::idClicked, this, &TFrmPessoaAM::escolherOrigem);

    edFiltroDoc_ = caixaTexto(18);
    edFiltroNome_ = caixaTexto(100);
    btLimpar_ = new QPushButton(QStringLiteral("Limpar"));
    connect(edFiltroDoc_, &QLineEdit::textChanged, this, &TFrmPessoaAM::filtrarCandidatos);
    connect(edFiltroNome_, &QLineEdit::textChanged, this, &TFrmPessoaAM::filtrarCandidatos);
    connect(btLimpar_, &QPushButton::clicked, this, &TFrmPessoaAM::limparFiltro);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(kavro::ui::rotulo(QStringLiteral("&Documento"), edFiltroDoc_));
    filtro->addWidget(edFiltroDoc_);
    filtro->addWidget(kavro::ui::rotulo(QStringLiteral("&Nome"), edFiltroNome_));
    filtro->addWidget(edFiltroNome_, 1);
    filtro->addWidget(btLimpar_);

    modeloCandidatos_ = new ModeloCandidatos(*importacao_, this);
    gradeCandidatos_ = new QTableView;
    gradeCandidatos_->setModel(modeloCandidatos_);
    kavro::ui::configurarGrade(*gradeCandidatos_, *modeloCandidatos_);
    // Clicks toggle the mark in its own column alone; elsewhere they just move the current cell.
    connect(gradeCandidatos_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == ModeloCandidatos::Importar) alternarImportar(i.row());
    });

    // The key of the problem icons, one under the other: side by side with the marking and
    // the button they need more than a 1024-wide screen leaves the window.
    auto* chave = new QGridLayout;
    chave->setVerticalSpacing(2);
    int linha = 0;
    for (const char* p : {"D", "B", "I"}) {
        auto* icone = new QLabel;
        icone->setPixmap(ModeloCandidatos::iconeProblema(p).pixmap(16, 16));
        chave->addWidget(icone, linha, 0);
        chave->addWidget(new QLabel(ModeloCandidatos::legendaProblema(p)), linha, 1);
        ++linha;
    }
    auto* rodape = new QHBoxLayout;
    rodape->addLayout(chave);
    rodape->addStretch();
    ckTodos_ = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos"));
    // Tied to clicked and not to toggled, because several methods set this box from code and must
    // not mark or unmark the candidates by doing so.
    connect(ckTodos_, &QCheckBox::clicked, this, &TFrmPessoaAM::marcarTodos);
    btImportar_ = new QPushButton(QStringLiteral("Importar"));
    btImportar_->setMinimumWidth(110);
    connect(btImportar_, &QPushButton::clicked, this, &TFrmPessoaAM::importar);
    rodape->addWidget(ckTodos_, 0, Qt::AlignBottom);
    rodape->addWidget(btImportar_, 0, Qt::AlignBottom);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(grupo);
    v->addLayout(filtro);
    v->addWidget(gradeCandidatos_, 1);
    v->addLayout(rodape);
    return pagina;
}

QAbstractButton* TFrmPessoaAM::origem(int indice) const {
    // Gives null for an index that has no button.
    return origens_->button(indice);
}

// Lets the user walk through the panel with Enter and the arrows. Returning true swallows the key,
// so the field does not act on it as well. Enter also leaves a combo box, unlike the arrows.
bool TFrmPessoaAM::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // A combo box keeps its arrows for its own list.
        const bool lista = qobject_cast<QComboBox*>(objeto) != nullptr;
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter ||
            (tecla == Qt::Key_Down && !lista)) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up && !lista) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ------------------------------------------------------------------ browse and edit

const PessoaAM* TFrmPessoaAM::atual() const {
    // The view index belongs to the proxy, so its row is mapped before the model is asked.
    const QModelIndex i = grade_->currentIndex();
    if (!i.isValid()) return nullptr;
    return modelo_->pessoa(ordenado_->mapToSource(i).row());
}

// Reads the persons again and returns to the requested key or, without one, to the person that was
// current.
void TFrmPessoaAM::recarregar(const std::optional<ChavePessoa>& posicionarEm) {
    std::optional<ChavePessoa> alvo = posicionarEm;
    // Both the row and the key are noted before definir replaces the rows; afterwards the old
    // position could not be told.
    int linhaAnterior = grade_->currentIndex().row();
    if (!alvo)
        if (const PessoaAM* p = atual(); p && p->TIPODOC) alvo = ChavePessoa{*p->TIPODOC, p->DOC};
    modelo_->definir(carregarPessoas(*conexao_));
    if (alvo && posicionar(*alvo)) return;
    // The row is gone (deleted): stay near where it was.
    const int linhas = ordenado_->rowCount();
    // If the last of 10 rows, number 9, was deleted, the clamp to 0..8 selects row 8. Without an
    // earlier current row the value is -1 and becomes 0.
    if (linhas > 0)
        grade_->setCurrentIndex(ordenado_->index(std::clamp(linhaAnterior, 0, linhas - 1), 0));
    // Called even when no row is left, so that the panel is blanked instead of keeping the deleted
    // person.
    mostrarAtual();
}

bool TFrmPessoaAM::posicionar(const ChavePessoa& chave) {
    const auto linha = modelo_->linhaDe(chave);
    // False means that the loaded list does not hold the key; the selection is then unchanged, and
    // localizar uses the answer to decide on a reload.
    if (!linha) return false;
    const QModelIndex i = ordenado_->mapFromSource(modelo_->index(*linha, 0));
    grade_->setCurrentIndex(i);
    grade_->scrollTo(i);
    // When the row was already current no change is signalled, so the panel is refreshed here to
    // take in new values of the same row.
    mostrarAtual();
    return true;
}

void TFrmPessoaAM::mostrarAtual() {
    // Keeps a selection change or a reload from overwriting what the user is typing.
    if (editando_) return;
    const PessoaAM* p = atual();
    mostrar(p ? *p : PessoaAM{});
}

// Fills the panel whatever the mode, unlike mostrarAtual; inserir depends on that to blank it.
void TFrmPessoaAM::mostrar(const PessoaAM& p) {
    cbTipo_->setCurrentIndex(p.TIPODOC ? cbTipo_->findData(*p.TIPODOC) : -1);
    edDoc_->setText(fromCp1252(p.DOC));
    edNome_->setText(fromCp1252(p.NOME));
    edEndereco_->setText(fromCp1252(p.ENDERECO));
    edUf_->setText(fromCp1252(p.UF));
    edCep_->setText(fromCp1252(p.CEP));
    // The mark counts as set for "S" alone; any other value shows as unchecked.
    ckFolha_->setChecked(p.FOLHA_INCORP == "S");
    ckGerado_->setChecked(p.ENVIADO == "S");
    ckExcluido_->setChecked(p.EXCLUIDO_SIMAM == "S");
    edDataGerado_->setText(p.DTENVIO ? fromCp1252(p.DTENVIO->date.toText()) : QString());
    // The municipalities come through the connection and may throw, which is why the calls that
    // lead here run inside protegido.
    carregarMunicipios(p.UF, p.IBGE);
}

// Lists the municipalities of the state and selects the given code. With three entries and a code
// that is not among them, the bare number is added as a fourth and index 3 is selected, so saving
// the person does not lose it.
void TFrmPessoaAM::carregarMunicipios(const std::string& uf, std::optional<int> ibge) {
    cbMunicipio_->clear();
    for (const auto& [codigo, nome] : municipiosDaUf(*conexao_, uf))
        cbMunicipio_->addItem(fromCp1252(nome) + " - " + fromCp1252(codigo),
                              QString::fromStdString(codigo).toInt());
    int escolhido = -1;
    if (ibge) {
        escolhido = cbMunicipio_->findData(*ibge);
        if (escolhido < 0) {
            // A code of another state or of no municipality of the list is kept as it is.
            cbMunicipio_->addItem(QString::number(*ibge), *ibge);
            escolhido = cbMunicipio_->count() - 1;
        }
    }
    // Needed for -1 too: a combo box selects its first item by itself when items are added to an
    // empty list, which would give the person a municipality nobody chose.
    cbMunicipio_->setCurrentIndex(escolhido);
}

PessoaAM TFrmPessoaAM::lerCampos() const {
    PessoaAM p = emEdicao_; // keeps the sent marks and the registration date
    const QVariant tipo = cbTipo_->currentData();
    // A combo with no selection gives an invalid value, which becomes an empty type; reading it as
    // a number would store 0.
    p.TIPODOC = tipo.isValid() ? std::optional<int>(tipo.toInt()) : std::nullopt;
    p.DOC = toCp1252(edDoc_->text());
    p.NOME = toCp1252(edNome_->text());
    p.ENDERECO = toCp1252(edEndereco_->text());
    p.UF = toCp1252(edUf_->text().trimmed().toUpper());
    p.CEP = toCp1252(edCep_->text().trimmed());
    const QVariant ibge = cbMunicipio_->currentData();
    p.IBGE = ibge.isValid() ? std::optional<int>(ibge.toInt()) : std::nullopt;
    p.FOLHA_INCORP = std::string(ckFolha_->isChecked() ? "S" : "N");
    return p;
}

// Switches between browsing and editing. editando_ changes together with the widgets, and the
// other methods test it to refuse what does not fit the mode.
void TFrmPessoaAM::modoEdicao(bool editar) {
    editando_ = editar;
    // The registry page only: the import page has its own controls.
    QWidget& cadastro = *abas_->widget(0);
    if (editar)
        kavro::ui::Modo_Edicao(cadastro);
    else
        kavro::ui::Modo_Consulta(cadastro);
    // The import tab is closed during an edit, since its steps reload the list under the record
    // being typed.
    abas_->setTabEnabled(1, !editar);
    // Has to come last, so that the switch of the whole page cannot leave the court's fields
    // enabled.
    Desabilita_SIMAM();
}

void TFrmPessoaAM::Desabilita_SIMAM() {
    // Written only by the court's side: shown, never edited here.
    ckGerado_->setEnabled(false);
    ckExcluido_->setEnabled(false);
    edDataGerado_->setEnabled(false);
}

void TFrmPessoaAM::inserir() {
    if (editando_) return;
    protegido([&] {
        abas_->setCurrentIndex(0);
        novo_ = true;
        // A new person has no stored key: confirmar passes none to gravarPessoa and cancelar has
        // no particular row to return to.
        original_.reset();
        emEdicao_ = PessoaAM{};
        mostrar(emEdicao_);
        modoEdicao(true);
        cbTipo_->setFocus();
    });
}

void TFrmPessoaAM::alterar() {
    if (editando_) return;
    const PessoaAM* p = atual();
    // A person without a document type has no complete key and cannot be opened for change.
    if (!p || !p->TIPODOC) return;
    abas_->setCurrentIndex(0);
    novo_ = false;
    // The type and the document can themselves be edited, so the key under which the row is stored
    // is kept apart for the save and for cancelar.
    original_ = ChavePessoa{*p->TIPODOC, p->DOC};
    // Copied because p leads into the model; lerCampos starts from this copy to keep the values
    // that have no editable field.
    emEdicao_ = *p;
    modoEdicao(true);
    edNome_->setFocus();
}

void TFrmPessoaAM::mostrarFalha(const ResultadoGravacao& r, const QString& titulo) {
    // A filled erroBanco means that the database failed: its explanation comes first and the
    // message is shown as an error. When it is empty the write was refused by a rule, and a
    // warning is enough.
    if (!r.erroBanco.isEmpty()) apresentarErroBanco(r.erroBanco);
    messages().show(r.erroBanco.isEmpty() ? MessageKind::Warning : MessageKind::Error, r.mensagem,
                    titulo);
}

void TFrmPessoaAM::depoisDeGravar() {
    // The other modules' checks ask the in-memory copy whether a person is registered.
    recarregarPessoas(*conexao_);
}

// Validates, saves and then refreshes, in that order. Each problem found gets its own message, and
// a single one is enough to stop before the write and leave the edit open.
bool TFrmPessoaAM::confirmar() {
    if (!editando_) return false;
    bool gravou = false;
    protegido([&] {
        const PessoaAM p = lerCampos();
        const auto problemas = VALIDAR_CAMPOS(p, novo_, *conexao_);
        for (const QString& m : problemas)
            messages().show(MessageKind::Warning, m, kAviso);
        if (!problemas.empty()) return;
        const ResultadoGravacao r = gravarPessoa(*conexao_, p, novo_ ? std::nullopt : original_);
        if (!r.ok) {
            // The row stays in edit with what was typed, so the user can correct it.
            mostrarFalha(r, r.erroBanco.isEmpty() ? kAviso : QStringLiteral("Erro"));
            return;
        }
        messages().show(MessageKind::Information, r.mensagem);
        // Set as soon as the row is written, so a failure in the refresh below is reported without
        // making the save look undone to the caller.
        gravou = true;
        depoisDeGravar();
        // Must precede recarregar, because mostrarAtual does nothing while an edit is open.
        modoEdicao(false);
        // lerCampos does not trim the document, so the key is trimmed here before the saved row is
        // looked up.
        recarregar(ChavePessoa{*p.TIPODOC, std::string(util::Apara(p.DOC))});
    });
    return gravou;
}

void TFrmPessoaAM::cancelar() {
    // Copied before original_ is cleared. For an abandoned new person it is empty, and recarregar
    // then stays on the current row of the grid.
    const std::optional<ChavePessoa> voltarA = original_;
    modoEdicao(false);
    original_.reset();
    fecharCandidatos();
    protegido([&] { recarregar(voltarA); });
}

void TFrmPessoaAM::excluir() {
    if (editando_) return;
    const PessoaAM* p = atual();
    if (!p || !p->TIPODOC) return;
    const QString atencao = QStringLiteral("Atenção");
    // Checked on the loaded row, before the question is asked, so the user does not confirm a
    // deletion that is bound to be refused.
    if (pessoaEnviada(*p)) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Registro não pode ser excluído!\rRegistro já foi gravado "
                                       "em arquivo gerado para validação."),
                        atencao);
        return;
    }
    if (!messages().ask(QStringLiteral("Confirma a Exclusão do Registro Selecionado?"), false,
                        QStringLiteral("Estornar")))
        return;
    // A copy of the key, as p does not survive the reload at the end.
    const ChavePessoa chave{*p->TIPODOC, p->DOC};
    protegido([&] {
        const ResultadoGravacao r = excluirPessoa(*conexao_, chave);
        if (r.ok) {
            messages().show(MessageKind::Information, r.mensagem);
            depoisDeGravar();
        } else {
            // Refused because it was sent meanwhile, or by the database.
            mostrarFalha(r, r.erroBanco.isEmpty() ? atencao : QStringLiteral("Erro"));
        }
        // Also done after a refusal, since the row may have changed since it was read. After a
        // deletion the selection falls on a neighbouring row.
        recarregar();
    });
}

void TFrmPessoaAM::localizar() {
    if (editando_) return;
    if (modelo_->rowCount() == 0) {
        messages().show(MessageKind::Warning, QStringLiteral("Não existe registro para localizar!"),
                        kAviso);
        return;
    }
    protegido([&] {
        std::optional<ChavePessoa> chave;
        // When localizador_ is set it answers in place of the dialog; an empty answer means that
        // nothing was chosen.
        if (localizador_) {
            chave = localizador_(this);
        } else {
            TFrmLocPessoaAM dialogo(*conexao_, this);
            if (dialogo.exec() == QDialog::Accepted) chave = dialogo.escolhida();
        }
        // The dialog reads the persons itself, so its choice can be missing from the list loaded
        // here; one reload is then made before the second try.
        if (chave && !posicionar(*chave)) {
            recarregar(); // added by another user meanwhile
            posicionar(*chave);
        }
    });
}

// ------------------------------------------------------------------ import

void TFrmPessoaAM::escolherOrigem(int indice) {
    const auto& lista = origensImportacao();
    if (editando_ || indice < 0 || indice >= static_cast<int>(lista.size())) return;
    // For calls that do not come from a click on the button, so that the group still shows the
    // origin in use.
    if (QAbstractButton* r = origens_->button(indice)) r->setChecked(true);
    ckTodos_->setChecked(false);
    protegido([&] {
        recarregar();
        {
            // The inner block ends the wait window and its cursor before a message can appear over
            // them.
            Espera espera(this,
                          QStringLiteral("Analisando inconsistência de duplicidade de documento."));
            importacao_->CARREGA_SQL(*conexao_, lista[static_cast<std::size_t>(indice)].codigo,
                                     [&](int atual, int total) { espera.passo(atual, total); });
        }
        if (importacao_->vazia()) {
            messages().show(MessageKind::Warning,
                            QStringLiteral("Não existe registro para importação."), kAviso);
            importacao_->fechar();
        }
    });
    // Outside the guarded step, so that the grid follows importacao_ even when the load failed or
    // found nothing.
    filtrarCandidatos();
}

void TFrmPessoaAM::filtrarCandidatos() {
    // The filter yields positions of candidates and leaves the candidates themselves in place, so
    // a row of the grid has to be translated by posicao before it is used on importacao_.
    modeloCandidatos_->mostrar(
        importacao_->filtrar(toCp1252(edFiltroDoc_->text()), toCp1252(edFiltroNome_->text())));
}

void TFrmPessoaAM::limparFiltro() {
    edFiltroDoc_->clear();
    edFiltroNome_->clear();
    // Clearing a box that is already empty signals nothing, so the list is refreshed explicitly.
    filtrarCandidatos();
}

void TFrmPessoaAM::alternarImportar(int linha) {
    if (linha < 0 || linha >= modeloCandidatos_->rowCount()) return;
    // With a filter active, grid row 0 may be candidate 5, hence the translation. A text in recusa
    // says why the mark was refused; the grid is refreshed before it is shown.
    const QString recusa = importacao_->alternarImportar(modeloCandidatos_->posicao(linha));
    modeloCandidatos_->atualizar();
    if (!recusa.isEmpty())
        messages().show(MessageKind::Warning, recusa, QStringLiteral("IMPORTANTE!"));
}

void TFrmPessoaAM::marcarTodos(bool marcar) {
    // Keeps the box in step when the method is called from code; a click has already set it.
    ckTodos_->setChecked(marcar);
    Espera espera(this, QStringLiteral("Marcando/Desmarcando Registros."));
    importacao_->marcarTodos(marcar);
    modeloCandidatos_->atualizar();
}

void TFrmPessoaAM::importar() {
    if (editando_ || importacao_->vazia()) return;
    // The filter boxes are locked while the import runs. protegido lets no exception through, so
    // the lines that unlock them below are reached even after a failure.
    edFiltroDoc_->setEnabled(false);
    edFiltroNome_->setEnabled(false);
    protegido([&] {
        recarregar();
        // Declared outside the inner block so that the result is still there once the wait window
        // is gone and the messages appear.
        ResultadoGravacao r;
        {
            Espera espera(this, QStringLiteral("Importando Registros."));
            r = importacao_->importar(*conexao_);
        }
        if (r.ok) {
            messages().show(MessageKind::Information, r.mensagem);
            depoisDeGravar();
            recarregar();
        } else {
            // The choices stay, so the user can correct them and import again.
            mostrarFalha(r, QStringLiteral("Erro"));
        }
    });
    edFiltroDoc_->setEnabled(true);
    edFiltroNome_->setEnabled(true);
    // With no candidates left there is nothing for the mark to refer to; after a failure it stays
    // along with the choices.
    if (importacao_->vazia()) ckTodos_->setChecked(false);
    filtrarCandidatos();
}

// Drops the candidates, the mark and the grid rows together, since positions left in the grid
// would point at candidates that importacao_ no longer holds.
void TFrmPessoaAM::fecharCandidatos() {
    importacao_->fechar();
    ckTodos_->setChecked(false);
    modeloCandidatos_->mostrar({});
}

} // namespace kavro::cadastros::ui
