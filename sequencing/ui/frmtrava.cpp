/*
 * Lets the user choose an entity and a month and stores the resulting lock date for that entity.
 * Showing the dialog loads the entities into the grid's model, and moving to another row copies
 * that entity's stored lock into the month box and the label. Saving goes the other way: the month
 * box becomes a date, decidirTrava compares it with the lock in the database, and the answer leads
 * to nothing, a question or a request for the release key before the write. The grid is reloaded
 * after a refusal, a write or a failed write, so that it shows what the database holds.
 */
#include "sequencing/ui/frmtrava.h"

#include "sequencing/trava.h"
#include "sequencing/ui/frmsenhatrava.h"
#include "sequencing/ui/modelotravas.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/grade.h"
#include "shell/ui/tabulacao.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdlib>

namespace kavro::seq::ui {
namespace {

const QString kAviso = QStringLiteral("Aviso");

db::Date hoje() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace

TFrmTrava::TFrmTrava(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("Trava Atualização de Sequências"));
    modelo_ = new ModeloTravas(this);

    auto* v = new QVBoxLayout(this);
    grade_ = new QTableView;
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_);
    grade_->setStyleSheet(
        QStringLiteral("QTableView::item:selected { background-color: #1f4e79; color: white; }"));
    // Must come after setModel(), which gives the view a new selection model; a connection made
    // earlier would be to an object the view no longer uses.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmTrava::linhaEscolhida);
    v->addWidget(grade_, 1);

    auto* linha = new QHBoxLayout;
    cbMes_ = new QComboBox;
    // Items go in from 0 to 12, so an item's index equals the month kept as its data.
    // linhaEscolhida() relies on this when it sets the box by index, while salvar() reads the
    // data.
    for (int m = 0; m <= 12; ++m)
        cbMes_->addItem(opcaoMesTrava(m), m);
    linha->addWidget(kavro::ui::rotulo(QStringLiteral("&Mês da Trava"), cbMes_));
    linha->addWidget(cbMes_);
    linha->addSpacing(16);
    lbTrava_ = new QLabel;
    lbTrava_->setMinimumWidth(260);
    linha->addWidget(lbTrava_);
    linha->addStretch();
    v->addLayout(linha);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btSalvar_ = new QPushButton(QStringLiteral("&Salvar"));
    btFechar_ = new QPushButton(QStringLiteral("Fechar"));
    connect(btSalvar_, &QPushButton::clicked, this, &TFrmTrava::salvar);
    connect(btFechar_, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(btSalvar_);
    botoes->addWidget(btFechar_);
    v->addLayout(botoes);
    resize(720, 420);
}

// Loads on show rather than in the constructor, so a dialog that is shown again starts from fresh
// rows.
void TFrmTrava::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    carregar();
}

void TFrmTrava::carregar() {
    // The number is copied before the reload because the pointer leads into the model's rows,
    // which carregar() replaces. With no current row, -1 is searched for instead.
    const Entidade* atual = modelo_->entidade(linhaAtual());
    const int empresa = atual ? atual->empresa : -1;
    try {
        Entidades entidades;
        entidades.carregar(*dm_.Conexao());
        modelo_->carregar(entidades.todas());
    } catch (const std::exception& e) {
        AppException(e);
        return;
    }
    // Row 0 is the fallback when the former entity is no longer listed.
    int linha = 0;
    for (int i = 0; i < modelo_->rowCount(); ++i)
        if (modelo_->entidade(i)->empresa == empresa) linha = i;
    if (modelo_->rowCount() > 0) {
        grade_->selectRow(linha);
        grade_->setCurrentIndex(modelo_->index(linha, 0));
    }
    // Called directly because an empty list leaves no row to select and so no row change to react
    // to; the month box and the label must still be cleared.
    linhaEscolhida();
}

// Gives -1 without a current row. The model answers that with a null entity, so callers need only
// the one null test.
int TFrmTrava::linhaAtual() const {
    const QModelIndex i = grade_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Reads the current row from the grid instead of taking it from the signal, so carregar() can call
// it too. An entity without a lock still gets a label text; only a missing entity leaves the label
// blank.
void TFrmTrava::linhaEscolhida() {
    const Entidade* e = modelo_->entidade(linhaAtual());
    const auto trava = e ? e->travadiario : std::nullopt;
    cbMes_->setCurrentIndex(mesDaTrava(trava));
    lbTrava_->setText(e ? seq::rotuloTrava(trava ? trava->toText() : std::string()) : QString());
}

// Runs the key dialog modally; anything but acceptance, closing the window included, counts as a
// refusal and salvar() then writes nothing.
bool TFrmTrava::liberarComChave(int desafio) {
    const QString mestra =
        dm_.ini().readString(QStringLiteral("KAVRO2013"), QStringLiteral("ChaveLiberacaoTrava"));
    TFrmSenhaTrava senha(desafio, hoje(), mestra, this);
    return senha.exec() == QDialog::Accepted;
}

void TFrmTrava::salvar() {
    // Points into the model's rows and is invalid after carregar(), so each use of it below comes
    // before a reload.
    const Entidade* e = modelo_->entidade(linhaAtual());
    if (!e) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Selecione uma entidade da lista para alterar a trava."),
                        kAviso);
        grade_->setFocus();
        return;
    }
    const int empresa = e->empresa;
    const int mes = cbMes_->currentData().toInt();
    // atoi gives 0 for an empty or non-numeric text, which the next check treats as a missing
    // exercise. Month 0 passes that check whatever the exercise is.
    const int exercicio = std::atoi(dm_.CadCli().FExercicio.c_str());
    // Without an exercise there is no year to close the month in.
    if (mes > 0 && exercicio <= 0) {
        messages().show(MessageKind::Warning,
                        QStringLiteral("Exercício não informado nos parâmetros do cliente."),
                        kAviso);
        return;
    }
    const auto nova = novaDataTrava(mes, exercicio);
    const int desafio = sortearDesafio();

    // The lock is read again: the list may be older than a run that moved it meanwhile.
    std::optional<db::Date> atual;
    try {
        atual = travaDaEmpresa(*dm_.Conexao(), empresa);
    } catch (const std::exception& ex) {
        AppException(ex);
        return;
    }
    // Confirmar and ExigeLiberacao go on to the write below only once the user has agreed or the
    // key was accepted. Confirmar dereferences 'nova', so decidirTrava must give that answer only
    // when there is a new date.
    switch (decidirTrava(atual, nova)) {
    case DecisaoTrava::NadaAFazer:
        return;
    case DecisaoTrava::Confirmar:
        if (!messages().ask(QStringLiteral("Deseja realmente travar a geração de sequências até a "
                                           "data ") +
                                QString::fromStdString(nova->toText()) +
                                QStringLiteral(" para a Empresa ") +
                                QString::fromStdString(e->numero()) + QStringLiteral(" "),
                            false, kAviso)) {
            carregar(); // the list shows the lock as it stands, not the month refused
            return;
        }
        break;
    case DecisaoTrava::ExigeLiberacao:
        if (!liberarComChave(desafio)) {
            carregar();
            return;
        }
        break;
    }

    try {
        gravarTrava(*dm_.Conexao(), empresa, nova);
    } catch (const std::exception& ex) {
        messages().show(MessageKind::Error, QStringLiteral("Erro ao tentar gravar"));
        apresentarErroBanco(textoDoErro(ex));
        carregar();
        return;
    }
    messages().show(MessageKind::Information, QStringLiteral("Salvo com Sucesso"));
    carregar();
}

} // namespace kavro::seq::ui
