/*
 * Lists the sequence register in an editable, sortable grid, filtered by entity and table, and
 * saves the user's corrections. The first showing runs abrir, which creates the TDmSeqGerencia,
 * fills the two lists and connects them; until then the other operations find g_ null and do
 * nothing. Reading and writing go through g_, while the model holds the rows on screen and the
 * corrections typed over them. Each search reloads the model, so whatever must survive has to be
 * saved before it.
 */
#include "sequencing/ui/frmseqgerencia.h"

#include "sequencing/seqgerencia.h"
#include "sequencing/trava.h"
#include "sequencing/ui/modeloseqgerencia.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/tabulacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

namespace kavro::seq::ui {
namespace {

const QString kTodas = QStringLiteral("(Todas)");
// Stored as the data of "(Todas)" in the entity list, where the other items carry their company
// number.
constexpr int kSemEscolha = -1;

// Pads to three digits without cutting longer numbers: 7 gives "007" and 1234 stays "1234".
QString numeroEntidade(int empresa) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", empresa);
    return QString::fromLatin1(b);
}

} // namespace

TFrmSeqGerencia::TFrmSeqGerencia(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("GERENCIADOR DE SEQUÊNCIAS DO SIM AM."));
    // The model asks this for permission to edit a row. Before abrir there is no g_ and the answer
    // is no; an exception is shown and also counts as no, since it must not escape into Qt's event
    // handling.
    modelo_ = new ModeloSeqGerencia(
        [this](const LinhaSeq& l) {
            try {
                return g_ && g_->podeEditar(l);
            } catch (const std::exception& e) {
                AppException(e);
                return false;
            }
        },
        this);
    ordenado_ = new QSortFilterProxyModel(this);
    ordenado_->setSourceModel(modelo_);
    ordenado_->setSortRole(Qt::UserRole);

    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("GERENCIAR NÚMERO SEQUENCIAL ARMAZENADO NO SIM-AM"));
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("color: white; background-color: #1f4e79; padding: 6px;"));
    v->addWidget(titulo);

    auto* filtros = new QGridLayout;
    cbEntidade_ = new QComboBox;
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("E&ntidade"), cbEntidade_), 0, 0);
    // The whole entity name shows: the list widens to its longest name.
    cbEntidade_->setMinimumContentsLength(30);
    cbEntidade_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filtros->addWidget(cbEntidade_, 0, 1);
    lbTrava_ = new QLabel;
    lbTrava_->setMinimumWidth(260);
    QFont negrito = lbTrava_->font();
    negrito.setBold(true);
    lbTrava_->setFont(negrito);
    lbTrava_->setStyleSheet(QStringLiteral("color: #a00000;"));
    filtros->addWidget(lbTrava_, 0, 2);
    cbTabela_ = new QComboBox;
    filtros->addWidget(kavro::ui::rotulo(QStringLiteral("&Tabela"), cbTabela_), 1, 0);
    filtros->addWidget(cbTabela_, 1, 1);
    filtros->setColumnStretch(3, 1);
    v->addLayout(filtros);

    grade_ = new QTableView;
    grade_->setModel(ordenado_);
    // The register's order until a title is clicked.
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true, .ordenavel = true});
    v->addWidget(grade_, 1);

    auto* botoes = new QHBoxLayout;
    btAtualizar_ = new QPushButton(QStringLiteral("&Atualizar Dados"));
    btSalvar_ = new QPushButton(QStringLiteral("&Salvar"));
    btCancelar_ = new QPushButton(QStringLiteral("Cancela&r"));
    btExcluir_ = new QPushButton(QStringLiteral("&Excluir"));
    // Register rows are kept by the updater and by this window; removing one would make the
    // next month start again from an earlier number, so the button stays without action.
    btExcluir_->setEnabled(false);
    btFechar_ = new QPushButton(QStringLiteral("Fechar"));
    connect(btAtualizar_, &QPushButton::clicked, this, &TFrmSeqGerencia::atualizarDados);
    connect(btSalvar_, &QPushButton::clicked, this, &TFrmSeqGerencia::salvar);
    connect(btCancelar_, &QPushButton::clicked, this, &TFrmSeqGerencia::cancelar);
    connect(btFechar_, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(btAtualizar_);
    botoes->addStretch();
    botoes->addWidget(btSalvar_);
    botoes->addWidget(btCancelar_);
    botoes->addWidget(btExcluir_);
    botoes->addWidget(btFechar_);
    v->addLayout(botoes);
    resize(900, 600);
}

// Defined here because unique_ptr needs the complete TDmSeqGerencia to delete it.
TFrmSeqGerencia::~TFrmSeqGerencia() = default;

void TFrmSeqGerencia::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // showEvent comes again after each hide, but the lists and the data module are set up only the
    // first time.
    if (!aberto_) abrir();
}

void TFrmSeqGerencia::abrir() {
    // Set before any work, so a failed opening is not retried at the next showing, and a direct
    // call to abrir before the window is shown is not repeated.
    aberto_ = true;
    auto& cli = dm_.CadCli();
    g_ = std::make_unique<TDmSeqGerencia>(dm_.Conexao(), cli.FExercicio, messages());
    bool completo = false;
    try {
        // completo becomes true only after this call returns, so an exception and an entity
        // without code both lead to the blocked state below.
        g_->abrir(cli.FCNPJ);
        // An entity without court code stops the opening before the register is touched.
        completo = true;
        for (const auto& e : g_->CdsEnt())
            if (e.idpessoa.empty()) completo = false;
    } catch (const std::exception& e) {
        AppException(e);
    }

    // Both blockers last until the method ends: filling the lists and preselecting an entity would
    // otherwise start searches midway. The lock label and the search are therefore called
    // explicitly at the end.
    const QSignalBlocker semEntidade(cbEntidade_);
    const QSignalBlocker semTabela(cbTabela_);
    cbEntidade_->clear();
    cbEntidade_->addItem(kTodas, kSemEscolha);
    for (const auto& e : g_->CdsEnt()) {
        cbEntidade_->addItem(numeroEntidade(e.empresa) + " - " + fromCp1252(e.nomeEnt), e.empresa);
        // The item just added is the last one, so count() - 1 selects it. The test for an empty
        // IDPESSOA keeps an entity without code from matching a client without one.
        if (!g_->IDPESSOA.empty() && e.idpessoa == g_->IDPESSOA)
            cbEntidade_->setCurrentIndex(cbEntidade_->count() - 1);
    }
    if (!completo) {
        // The window stays only to show why: nothing may be seeded or saved from it.
        for (auto* b : {btAtualizar_, btSalvar_, btCancelar_})
            b->setEnabled(false);
        return;
    }

    preencherTrava();
    cbTabela_->clear();
    cbTabela_->addItem(kTodas);
    for (auto t : tabelasSequencia())
        cbTabela_->addItem(QString::fromLatin1(t.data(), static_cast<int>(t.size())));
    // UniqueConnection keeps a second call to abrir from connecting the slots twice and searching
    // twice per choice.
    connect(cbEntidade_, &QComboBox::currentIndexChanged, this, &TFrmSeqGerencia::entidadeEscolhida,
            Qt::UniqueConnection);
    connect(cbTabela_, &QComboBox::currentIndexChanged, this, &TFrmSeqGerencia::pesquisar,
            Qt::UniqueConnection);
    pesquisar();
}

// "(Todas)" carries -1, which is looked up like a company number; when no entity has it, the
// result is empty.
std::string TFrmSeqGerencia::idpessoaEscolhido() const {
    if (!g_) return {};
    const int empresa = cbEntidade_->currentData().toInt();
    for (const auto& e : g_->CdsEnt())
        if (e.empresa == empresa) return e.idpessoa;
    return {};
}

// Index 0 is "(Todas)" and -1 an empty list; both give an empty string, and a real table starts at
// index 1.
std::string TFrmSeqGerencia::tabelaEscolhida() const {
    return cbTabela_->currentIndex() > 0 ? cbTabela_->currentText().toStdString() : std::string();
}

void TFrmSeqGerencia::preencherTrava() {
    const int empresa = cbEntidade_->currentData().toInt();
    // "(Todas)" stands for no single entity, so there is no lock to show.
    if (empresa == kSemEscolha) {
        lbTrava_->clear();
        return;
    }
    try {
        lbTrava_->setText(PREENCHE_TRAVA(*dm_.Conexao(), empresa));
    } catch (const std::exception& e) {
        AppException(e);
    }
}

void TFrmSeqGerencia::entidadeEscolhida() {
    if (!g_) return;
    // Choosing "(Todas)" leaves IDPESSOA at the last entity chosen, while the search below still
    // receives the empty id.
    if (const std::string id = idpessoaEscolhido(); !id.empty()) g_->IDPESSOA = id;
    preencherTrava();
    pesquisar();
}

void TFrmSeqGerencia::pesquisar() {
    if (!g_) return;
    try {
        modelo_->carregar(g_->pesquisar(idpessoaEscolhido(), tabelaEscolhida()));
    } catch (const std::exception& e) {
        AppException(e);
    }
}

// Requires g_, which its callers check first. False covers both a refusal by g_->salvar and an
// exception, already shown here.
bool TFrmSeqGerencia::gravarCorrecoes() {
    try {
        return g_->salvar(modelo_->alteradas());
    } catch (const std::exception& e) {
        AppException(e); // the lock check could not read the database
        return false;
    }
}

void TFrmSeqGerencia::atualizarDados() {
    if (!g_) return;
    // The pass reloads the register: corrections typed meanwhile are saved, not lost.
    if (!modelo_->alteradas().empty() && !gravarCorrecoes()) return;
    g_->CRIANDOFORM = 0;
    g_->AtualizarDados(tabelaEscolhida());
    // The label and the grid are read again after the pass, so both show the state it left.
    preencherTrava();
    pesquisar();
}

void TFrmSeqGerencia::salvar() {
    if (!g_) return;
    gravarCorrecoes();
    // The reload follows whatever the save answered, so the grid shows the register as stored, not
    // as typed.
    pesquisar();
}

void TFrmSeqGerencia::cancelar() {
    // Nothing has to be undone in the database: corrections live in the model until saved, and
    // reloading it replaces them.
    pesquisar();
}

} // namespace kavro::seq::ui
