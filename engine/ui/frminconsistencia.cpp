/*
 * Runs the selected inconsistency checks for one entity and month inside a dialog. The constructor
 * builds the controls and a TDmVerificar that reports progress to the window's TFrmAguarde.
 * verificar() turns the chosen entity and month into a ContextoRemessa, hands it over before
 * starting the run, then fills the result table from the verifier's list. executando_ ties the
 * methods together: it is true only while the run is on the stack, and it decides whether
 * cancelar() has anything to stop and whether reject() may close the window.
 */
#include "engine/ui/frminconsistencia.h"

#include "engine/sessaotdm.h"
#include "engine/ui/escolhaentidademes.h"
#include "shell/apperror.h"
#include "shell/entidades.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/frmaguarde.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavro::engine::ui {
namespace {

// The legend and the result rows use the same three colours, so a change here keeps both in step.
const QColor kCorSemErros(0x2E, 0x7D, 0x32);
const QColor kCorComErros(0xC6, 0x28, 0x28);
const QColor kCorNaoVerificado(0x75, 0x75, 0x75);

// The check boxes in the window's order, which is not the order of the run.
const ModuloInconsistencia kOrdemDasCaixas[] = {
    ModuloInconsistencia::Cadastros, ModuloInconsistencia::Planejamento,
    ModuloInconsistencia::Contabil,  ModuloInconsistencia::Patrimonio,
    ModuloInconsistencia::Obras,     ModuloInconsistencia::Licitacoes,
    ModuloInconsistencia::Tesouraria};

// The label is rich text, so the caption is escaped before it goes in. cor.name() yields the
// "#rrggbb" form the style needs, for example #2e7d32 for kCorSemErros.
QLabel* legenda(const QString& texto, const QColor& cor) {
    auto* l = new QLabel(QStringLiteral("<span style=\"color:%1\">&#9679;</span> %2")
                             .arg(cor.name(), texto.toHtmlEscaped()));
    return l;
}

} // namespace

// Delegates with the program's own registry of routines; the other constructor does all the
// building.
TFrmInconsistencia::TFrmInconsistencia(TDM& dm, QWidget* parent)
    : TFrmInconsistencia(dm, inconsistenciasDoPrograma(), parent) {}

// aguarde_ is created in the initializer list because v_ receives a reference to it in the body.
// On destruction v_ goes first, as a member, and the progress window later, as a child of the
// dialog.
TFrmInconsistencia::TFrmInconsistencia(TDM& dm, const RegistroInconsistencias& rotinas,
                                       QWidget* parent)
    : QDialog(parent), dm_(dm), aguarde_(new kavro::ui::TFrmAguarde(this)) {
    setWindowTitle(QStringLiteral("  Verificar Inconsistências "));
    v_ = std::make_unique<TDmVerificar>(sessaoDe(dm), *aguarde_, rotinas);

    auto* v = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    cbEntidade_ = new QComboBox;
    cbEntidade_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbMes_ = new QComboBox;
    // Row 0 is the opening of the year, so the month names added after it start at row 1 and the
    // row index doubles as the month number. verificar() relies on this.
    cbMes_->addItem(QStringLiteral("00 - Abertura de Exercício"));
    cbMes_->addItems(nomesDosMeses());
    auto* lbEntidade = new QLabel(QStringLiteral("&Entidade"));
    lbEntidade->setBuddy(cbEntidade_);
    auto* lbMes = new QLabel(QStringLiteral("&Mês de Referência"));
    lbMes->setBuddy(cbMes_);
    topo->addWidget(lbEntidade, 0, 0);
    topo->addWidget(cbEntidade_, 1, 0);
    topo->addWidget(lbMes, 0, 1);
    topo->addWidget(cbMes_, 1, 1);
    topo->setColumnStretch(0, 1);
    v->addLayout(topo);

    auto* grupo = new QGroupBox(QStringLiteral("Selecione os módulos a serem analisados"));
    auto* g = new QGridLayout(grupo);
    // i counts only the boxes really created, four to a row: the fifth has i = 4 and lands in row
    // 1, column 0. A module of kOrdemDasCaixas that modulosInconsistencia() does not list gets no
    // box and leaves no gap, but caixa() would then throw for it.
    int i = 0;
    for (ModuloInconsistencia id : kOrdemDasCaixas) {
        for (const auto& m : modulosInconsistencia())
            if (m.id == id) {
                auto* c = new QCheckBox(m.caixa);
                c->setChecked(true);
                caixas_[id] = c;
                g->addWidget(c, i / 4, i % 4);
                ++i;
            }
    }
    v->addWidget(grupo);

    resultado_ = new QTableWidget(0, 1);
    resultado_->setHorizontalHeaderLabels({QStringLiteral("Status")});
    resultado_->horizontalHeader()->setStretchLastSection(true);
    resultado_->verticalHeader()->hide();
    resultado_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultado_->setSelectionMode(QAbstractItemView::NoSelection);
    v->addWidget(resultado_, 1);

    auto* legendas = new QHBoxLayout;
    legendas->addWidget(legenda(QStringLiteral("Sem Erros"), kCorSemErros));
    legendas->addWidget(legenda(QStringLiteral("Erros Encontrados"), kCorComErros));
    legendas->addWidget(legenda(QStringLiteral("Não verificado nesta versão"), kCorNaoVerificado));
    legendas->addStretch();
    v->addLayout(legendas);

    auto* botoes = new QHBoxLayout;
    btVerificar_ = new QPushButton(QStringLiteral("&Verificar"));
    btCancelar_ = new QPushButton(QStringLiteral("Cancela&r"));
    btCancelar_->setEnabled(false);
    btSair_ = new QPushButton(QStringLiteral("Sair (Esc)"));
    botoes->addStretch();
    botoes->addWidget(btVerificar_);
    botoes->addWidget(btCancelar_);
    botoes->addWidget(btSair_);
    v->addLayout(botoes);
    connect(btVerificar_, &QPushButton::clicked, this, &TFrmInconsistencia::verificar);
    connect(btCancelar_, &QPushButton::clicked, this, &TFrmInconsistencia::cancelar);
    // Goes through reject() rather than close or accept, so the button obeys the same rule as Esc
    // when a check is running.
    connect(btSair_, &QPushButton::clicked, this, &TFrmInconsistencia::reject);

    preencherEntidades(cbEntidade_, dm_.entidades());
    // With no entities the index is -1, which verificar() answers with a warning instead of
    // reading item data.
    cbEntidade_->setCurrentIndex(cbEntidade_->count() > 0 ? 0 : -1);
    resize(640, 460);
}

TFrmInconsistencia::~TFrmInconsistencia() = default;

void TFrmInconsistencia::reject() {
    // Leaving while a check runs stops it first; the window closes once it has stopped.
    if (executando_) {
        // This only requests the stop. executando_ stays true until verificar() unwinds, and a
        // reject() that comes after that closes the dialog.
        cancelar();
        return;
    }
    QDialog::reject();
}

// Has no effect outside a run. During one, the request shows up afterwards in v_->cancelado(),
// which verificar() reads to choose its closing message.
void TFrmInconsistencia::cancelar() {
    if (executando_) v_->cancelar();
}

// Validates the choice, runs the checks synchronously and reports the outcome. The order of the
// closing tests matters: failure first, then cancellation, and only then the presence of errors.
void TFrmInconsistencia::verificar() {
    // Guards against a second run starting from within the first, since verificar() is public and
    // can be called without the button.
    if (executando_) return;
    const auto caption = QStringLiteral("Atenção");
    if (cbEntidade_->currentIndex() < 0) {
        messages().show(MessageKind::Warning, QStringLiteral("Selecione uma Entidade."), caption);
        return;
    }
    const kavro::Entidade* e = dm_.entidades().porNumero(cbEntidade_->currentData().toInt());
    // A code made up only of spaces counts as missing, just like an empty one, and so does an
    // entity number that is not found.
    if (!e || e->codaudesp.find_first_not_of(' ') == std::string::npos) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no "
                                       "sistema"),
                        caption);
        return;
    }
    ContextoRemessa contexto;
    contexto.entidade = e->codaudesp;
    contexto.empresa = e->empresa;
    contexto.tipoEntidade = e->tipo;
    // Row 0 gives an Abertura remittance with month 1, as there is no month 0 to pass on. Any
    // other row gives a Mensal one: row 3 means month 3.
    const bool abertura = cbMes_->currentIndex() == 0;
    contexto.tipo = abertura ? catalogo::TipoRemessa::Abertura : catalogo::TipoRemessa::Mensal;
    contexto.mes = abertura ? 1 : cbMes_->currentIndex();
    v_->definirContexto(contexto);

    // The set may be empty when no box is ticked; it is passed on as it is. Neither it nor caixas_
    // keeps the window's box order.
    std::set<ModuloInconsistencia> modulos;
    for (const auto& [id, c] : caixas_)
        if (c->isChecked()) modulos.insert(id);
    // Clears the rows of the previous run, so that they are not read as results of the one in
    // progress.
    resultado_->setRowCount(0);
    executando_ = true;
    btVerificar_->setEnabled(false);
    btCancelar_->setEnabled(true);
    bool erros = false;
    bool falhou = false;
    try {
        erros = v_->verificar(modulos);
    } catch (const std::exception& ex) {
        falhou = true;
        // The exception may have cut the run short with the progress window still up, so it is
        // taken down before the message appears.
        aguarde_->destruir();
        messages().show(MessageKind::Error, textoDoErro(ex),
                        QStringLiteral("Erro na Base de Dados"));
    }
    executando_ = false;
    btVerificar_->setEnabled(true);
    btCancelar_->setEnabled(false);
    // Runs after a failure or a cancellation too, so whatever results the verifier holds are still
    // listed.
    mostrarResultados();
    // erros is still false after an exception; without this return the code below could announce a
    // check free of errors.
    if (falhou) return;
    // A cancelled check says only that: the modules it did not reach were not checked.
    if (v_->cancelado()) {
        messages().show(MessageKind::Information, QStringLiteral("Análise cancelada pelo usuário!"),
                        caption);
        return;
    }
    if (erros)
        messages().show(MessageKind::Error,
                        QStringLiteral("Inconsistências encontradas!\rVerifique o relatório de Log "
                                       "de erros."),
                        caption);
    else
        messages().show(MessageKind::Information,
                        QStringLiteral("Verificação concluída sem erros."), caption);
}

// Rebuilds the table with one row for each result, in the verifier's order. Colour and wording are
// picked by the same two flags, so they cannot disagree.
void TFrmInconsistencia::mostrarResultados() {
    const auto& lista = v_->resultados();
    resultado_->setRowCount(static_cast<int>(lista.size()));
    for (int i = 0; i < resultado_->rowCount(); ++i) {
        const auto& r = lista[static_cast<std::size_t>(i)];
        const bool erros = r.situacao == SituacaoModulo::ErrosEncontrados;
        const bool naoVerificado = r.situacao == SituacaoModulo::NaoImplementado;
        // Any status other than ErrosEncontrados and NaoImplementado falls through to the "Sem
        // Erros" colour and text. A new SituacaoModulo value needs its own case here and in the
        // text below.
        const QColor cor = erros ? kCorComErros : naoVerificado ? kCorNaoVerificado : kCorSemErros;
        auto* item =
            new QTableWidgetItem(QStringLiteral("● ") + r.legenda + QStringLiteral(" — ") +
                                 (erros           ? QStringLiteral("Erros Encontrados")
                                  : naoVerificado ? QStringLiteral("Não verificado nesta versão")
                                                  : QStringLiteral("Sem Erros")));
        item->setForeground(cor);
        resultado_->setItem(i, 0, item);
    }
}

} // namespace kavro::engine::ui
