/*
 * Edits a list of laws in a grid and keeps it in a local file. The first show reads the file into
 * the model, which then holds the working copy: including, typing and deleting rows change only
 * that copy. salvar() checks the rows and writes the whole list back, while cancelar() reads the
 * file again over the edits. The button, Esc and the window's close box leave through sair(),
 * which asks first when edits are pending.
 */
#include "modules/cadastros/ui/frmleidiarias.h"

#include "modules/cadastros/leiato_diarias.h"
#include "modules/cadastros/ui/modeloleidiarias.h"
#include "shell/messagesink.h"
#include "shell/ui/grade.h"
#include "shell/ui/tamanhonatela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

// Shared by cancelar() and sair(), the two places where pending edits can be given up.
const QString kPerguntaCancelar =
    QStringLiteral("Deseja realmente cancelar a digitação sem salvar");
const QString kTituloCancelar = QStringLiteral("Deseja Cancelar?");
const QString kLinhaVazia =
    QStringLiteral("Linha sem dados: informe a Lei de Diárias ou exclua a linha (tecla Delete).");

} // namespace

// No rows are read here; they come with the first show, through showEvent().
TFrmLeiDiarias::TFrmLeiDiarias(const QString& pastaDados, QWidget* parent)
    : QDialog(parent), arquivo_(caminhoLeiDiarias(pastaDados)) {
    setWindowTitle(QStringLiteral("Cadastro de Lei de Diárias"));
    kavro::ui::redimensionarNaTela(*this, {1100, 500});
    modelo_ = new ModeloLeiDiarias(this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    grade_->installEventFilter(this);

    auto* botoes = new QHBoxLayout;
    auto* btIncluir = new QPushButton(QStringLiteral("Incluir"), this);
    auto* btSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* btSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    for (auto* b : {btIncluir, btSalvar, btCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btSair);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
    // grid could then click one of them.
    for (auto* b : {btIncluir, btSalvar, btCancelar, btSair})
        b->setAutoDefault(false);
    connect(btIncluir, &QPushButton::clicked, this, &TFrmLeiDiarias::incluir);
    connect(btSalvar, &QPushButton::clicked, this, &TFrmLeiDiarias::salvar);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmLeiDiarias::cancelar);
    connect(btSair, &QPushButton::clicked, this, &TFrmLeiDiarias::sair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(grade_, 1);
    l->addLayout(botoes);
}

void TFrmLeiDiarias::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aberto_) return;
    aberto_ = true;
    abrir();
}

// False means the file could not be read or created. The error is shown here, and the model keeps
// the rows it had because carregar() comes last.
bool TFrmLeiDiarias::abrir() {
    try {
        bool existe = false;
        auto linhas = lerLeiDiarias(arquivo_, &existe);
        if (!existe) gravarLeiDiarias(arquivo_, {});
        modelo_->carregar(std::move(linhas));
        return true;
    } catch (const LeiDiariasError& e) {
        messages().show(MessageKind::Error, QString::fromUtf8(e.what()));
        return false;
    }
}

int TFrmLeiDiarias::incluir() {
    const int linha = modelo_->incluir();
    grade_->setCurrentIndex(modelo_->index(linha, 0));
    return linha;
}

// Both checks run before the write, so a refused row leaves the file as it was and the edits in
// the grid.
bool TFrmLeiDiarias::salvar() {
    const auto& linhas = modelo_->linhas();
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i] == LeiDiaria{}) {
            // A row included and never typed in would be stored as a law without a number.
            grade_->setCurrentIndex(modelo_->index(static_cast<int>(i), 0));
            messages().show(MessageKind::Error, kLinhaVazia, QStringLiteral("Erro de Digitação"));
            return false;
        }
    for (const auto& l : linhas)
        if (concessaoComLei(l)) {
            messages().show(MessageKind::Error,
                            QStringLiteral("O ato de concessão de Diária não pode existir com o "
                                           "Tipo de Documento igual a 1"),
                            QStringLiteral("Erro de Digitação"));
            return false;
        }
    try {
        gravarLeiDiarias(arquivo_, modelo_->linhas());
    } catch (const LeiDiariasError& e) {
        messages().show(MessageKind::Error, QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only after a successful write; a failed one returns above with the edits still in
    // the model.
    modelo_->carregar(modelo_->linhas());
    messages().show(MessageKind::Information, QStringLiteral("Dados Salvos com Sucesso"));
    return true;
}

void TFrmLeiDiarias::cancelar() {
    if (modelo_->alterado() && !messages().ask(kPerguntaCancelar, false, kTituloCancelar)) return;
    abrir();
}

// Takes the row out of the model only. The file keeps a stored row until salvar() runs, so
// cancelar() can still bring it back.
bool TFrmLeiDiarias::excluir() {
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid()) return false;
    if (!messages().ask(QStringLiteral("Deseja realmente excluir esse registro"), false,
                        QStringLiteral("Deseja Excluir:")))
        return false;
    modelo_->remover(atual.row());
    return true;
}

void TFrmLeiDiarias::sair() {
    // Pending edits are not thrown away without the user's word.
    if (modelo_->alterado() && !messages().ask(kPerguntaCancelar, false, kTituloCancelar)) return;
    modelo_->carregar({});
    // The base version is named because reject() of this class calls sair(), and calling that one
    // here would recurse without end.
    QDialog::reject();
}

// QDialog sends both Esc and the window's close box here, so they get the same question as the
// button.
void TFrmLeiDiarias::reject() {
    sair();
}

bool TFrmLeiDiarias::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == grade_ && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        excluir();
        // The key is consumed even when the user answers no, so the grid does not act on it as
        // well.
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

} // namespace kavro::cadastros::ui
