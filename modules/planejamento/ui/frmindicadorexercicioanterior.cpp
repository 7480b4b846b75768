/*
 * Edits the indicators of earlier exercises as a list held in memory and backed by one file in the
 * data folder. Typing, the code choosers, inserting and deleting change only linhas_ and set
 * editando_; salvar writes the whole list and carregar replaces it with the file's contents. Both
 * clear the flag, which decides whether leaving asks for confirmation. Typed and chosen values
 * take the same path through the model, so both meet the same check and normalisation.
 */
#include "modules/planejamento/ui/frmindicadorexercicioanterior.h"

#include "modules/planejamento/ui/frmtiponaturindicador.h"
#include "modules/planejamento/ui/frmtipotodos.h"
#include "modules/planejamento/ui/modelosimples.h"
#include "sequencing/ui/relatorioajuda.h"
#include "shell/apperror.h"
#include "shell/messagesink.h"
#include "shell/ui/grade.h"
#include "shell/ui/tamanhonatela.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace kavro::planejamento::ui {

using kavro::ui::ColunaTabela;

namespace {

// The grid's columns are built from this same list in this same order, so a position here is also
// a column number. A field without a column gives -1.
int colunaDe(QString IndicadorAnterior::*campo) {
    const auto& cs = colunasIndicadorAnterior();
    for (std::size_t i = 0; i < cs.size(); ++i)
        if (cs[i].campo == campo) return static_cast<int>(i);
    return -1;
}

} // namespace

TFrmIndicadorExercicioAnterior::TFrmIndicadorExercicioAnterior(const QString& pastaDados,
                                                               QWidget* parent)
    : QDialog(parent), arquivo_(caminhoIndicadoresAnteriores(pastaDados)) {
    setWindowTitle(QStringLiteral("  Cadastro de  Indicadores de Exercícios Anteriores"));
    kavro::ui::redimensionarNaTela(*this, {1100, 560});

    std::vector<ColunaTabela> colunas;
    for (const auto& c : colunasIndicadorAnterior()) {
        // Copied out of the loop variable, because the callbacks outlive the loop.
        const auto campo = c.campo;
        const auto tipo = c.tipo;
        colunas.push_back(
            {.titulo = QString::fromUtf8(c.titulo),
             .valor = [this, campo](int l) -> QVariant { return linhas_[std::size_t(l)].*campo; },
             .gravar =
                 [this, campo, tipo](int l, const QVariant& v) {
                     // A refused value returns before anything is touched, so the cell keeps its
                     // old text and the list does not become edited.
                     if (!valorAceito(tipo, v.toString())) return false;
                     // What is stored is the normalised form, so the cell may afterwards show
                     // something other than what was typed.
                     linhas_[std::size_t(l)].*campo = valorNormalizado(tipo, v.toString());
                     editando_ = true;
                     return true;
                 }});
    }
    modelo_ = new ModeloSimples([this] { return static_cast<int>(linhas_.size()); },
                                std::move(colunas), this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    kavro::ui::configurarGrade(*grade_, *modelo_, {.editavel = true});
    // Lets eventFilter see Delete and F4 to F7 before the grid handles them.
    grade_->installEventFilter(this);

    auto* btInserir = new QPushButton(QStringLiteral("&Incluir"), this);
    auto* btSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* btCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    auto* btAjuda = new QPushButton(QStringLiteral("Ajuda"), this);
    auto* btSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    for (auto* b : {btInserir, btSalvar, btCancelar, btAjuda, btSair})
        b->setAutoDefault(false);
    connect(btInserir, &QPushButton::clicked, this, &TFrmIndicadorExercicioAnterior::inserir);
    connect(btSalvar, &QPushButton::clicked, this, &TFrmIndicadorExercicioAnterior::salvar);
    connect(btCancelar, &QPushButton::clicked, this, &TFrmIndicadorExercicioAnterior::cancelar);
    connect(btSair, &QPushButton::clicked, this, &TFrmIndicadorExercicioAnterior::sair);
    connect(btAjuda, &QPushButton::clicked, this, [this] {
        seq::ui::visualizarRelatorio(QStringLiteral("Indicadores de Exercícios Anteriores (PPA)"),
                                     textoAjuda(), this);
    });

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btInserir);
    botoes->addWidget(btAjuda);
    botoes->addStretch();
    botoes->addWidget(btSalvar);
    botoes->addWidget(btCancelar);
    botoes->addWidget(btSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grade_, 1);
    v->addLayout(botoes);

    try {
        // Must precede the first read. If it fails the error is reported and carregar still tries
        // to read.
        criarIndicadoresAnteriores(arquivo_);
    } catch (...) {
        AppException(std::current_exception());
    }
    carregar();
}

TFrmIndicadorExercicioAnterior::~TFrmIndicadorExercicioAnterior() = default;

// The keys named here are handled in eventFilter and escolherCodigo; a change there has to be made
// in this text too.
QStringList TFrmIndicadorExercicioAnterior::textoAjuda() {
    return {
        QStringLiteral("Este cadastro será utilizado somente na remessa de \"Abertura do "
                       "Exercício\" exclusiva para 2013."),
        QString(),
        QStringLiteral("Atende às regras 5010 e 5013 da remessa de Abertura do Exercício de "
                       "2013: os indicadores dos programas de exercícios anteriores."),
        QStringLiteral("F4 - Tipo e Natureza do Indicador; F5 - Objetivo do Milênio; "
                       "F6 - Público Alvo; F7 - Unidade de Medida; Delete - exclui o registro."),
    };
}

// Drops whatever was typed and not saved. A failed read leaves an empty list, and in both cases
// the list counts as unedited.
void TFrmIndicadorExercicioAnterior::carregar() {
    try {
        linhas_ = lerIndicadoresAnteriores(arquivo_);
    } catch (...) {
        linhas_.clear();
        AppException(std::current_exception());
    }
    editando_ = false;
    modelo_->recarregar();
}

// A new row counts as an edit even while blank, so leaving straight after inserting asks first. It
// goes at the end: with three rows present, the new one is row 3 and becomes current.
void TFrmIndicadorExercicioAnterior::inserir() {
    linhas_.emplace_back();
    editando_ = true;
    modelo_->recarregar();
    selecionar(static_cast<int>(linhas_.size()) - 1);
}

// Goes through setData and so through the column's check; false means the text was not taken.
bool TFrmIndicadorExercicioAnterior::definir(int linha, int coluna, const QString& texto) {
    return modelo_->setData(modelo_->index(linha, coluna), texto, Qt::EditRole);
}

void TFrmIndicadorExercicioAnterior::selecionar(int linha, int coluna) {
    grade_->setCurrentIndex(modelo_->index(linha, coluna));
}

// Removes the row from memory only; the file changes at the next salvar, and cancelar can still
// bring the row back.
void TFrmIndicadorExercicioAnterior::excluir() {
    const int l = grade_->currentIndex().row();
    if (l < 0 || l >= static_cast<int>(linhas_.size())) return;
    if (!messages().ask(QStringLiteral("Deseja realmente excluir esse registro"), false,
                        QStringLiteral("Deseja Excluir:")))
        return;
    linhas_.erase(linhas_.begin() + l);
    editando_ = true;
    modelo_->recarregar();
    // Stays at the same position, or on the new last row if that one is gone: deleting row 4 of
    // five selects min(4, 3) = 3, while deleting row 1 selects row 1 again.
    if (!linhas_.empty()) selecionar(std::min(l, static_cast<int>(linhas_.size()) - 1));
}

// Opens the chooser for the key and copies the chosen code into the current row. The row is fixed
// before the chooser opens, and a key outside F4 to F7 does nothing.
void TFrmIndicadorExercicioAnterior::escolherCodigo(int tecla) {
    const int l = grade_->currentIndex().row();
    if (l < 0 || l >= static_cast<int>(linhas_.size())) return;
    auto copiar = [&](QString IndicadorAnterior::*campo, const QString& valor) {
        definir(l, colunaDe(campo), valor);
    };
    if (tecla == Qt::Key_F4) {
        TFrmTipoNaturIndicador escolha(this);
        escolha.exec();
        // Type and nature are filled from one choice, so that the two fields agree. Closing the
        // chooser without a choice leaves both as they were.
        if (const auto t = escolha.escolhido()) {
            copiar(&IndicadorAnterior::TipoIndicador, QString::number(t->tipo));
            copiar(&IndicadorAnterior::NaturezaIndicador, t->natureza);
        }
        return;
    }
    QString chave;
    QString IndicadorAnterior::*campo = nullptr;
    // Each key pairs a code list with the field it fills; a new list needs its key here and in
    // eventFilter.
    switch (tecla) {
    case Qt::Key_F5:
        chave = QStringLiteral("OBJETIVO_MILENIO");
        campo = &IndicadorAnterior::Objet_Milenio;
        break;
    case Qt::Key_F6:
        chave = QStringLiteral("PUBLICO_ALVO");
        campo = &IndicadorAnterior::TipoPublicoAlvo;
        break;
    case Qt::Key_F7:
        chave = QStringLiteral("UNIDADE_MEDIDA");
        campo = &IndicadorAnterior::UnidadeMedida;
        break;
    default:
        return;
    }
    TFrmTipoTodos escolha(chave, this);
    escolha.exec();
    if (const auto t = escolha.escolhido()) copiar(campo, QString::number(t->codigo));
}

bool TFrmIndicadorExercicioAnterior::salvar() {
    // Text in a cell editor that is still open has not reached linhas_ yet, so it is committed
    // before the write. commitData is a protected slot of the view, hence the call by name.
    if (QWidget* editor = QApplication::focusWidget(); editor && grade_->isAncestorOf(editor))
        QMetaObject::invokeMethod(grade_, "commitData", Q_ARG(QWidget*, editor));
    // If the write fails editando_ stays set: the rows remain in the grid, and leaving still asks.
    try {
        gravarIndicadoresAnteriores(arquivo_, linhas_);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    editando_ = false;
    messages().show(MessageKind::Information, QStringLiteral("Dados Salvos com Sucesso"),
                    QStringLiteral("OK"));
    return true;
}

// Tells whether the caller may go on: true at once when nothing was edited, without reading the
// file, and false when the user chooses to keep typing. A confirmed cancel reloads the file.
bool TFrmIndicadorExercicioAnterior::cancelar() {
    if (!editando_) return true;
    if (!messages().ask(QStringLiteral("Deseja realmente cancelar a digitação sem salvar"), false,
                        QStringLiteral("Deseja Cancelar?")))
        return false;
    carregar();
    return true;
}

// Shares reject with Esc, so the button asks the same question about unsaved rows.
void TFrmIndicadorExercicioAnterior::sair() {
    reject();
}

// Esc and "Sair (Esc)" close only once the edits are saved or given up.
void TFrmIndicadorExercicioAnterior::reject() {
    if (cancelar()) QDialog::reject();
}

// The handled keys are consumed by returning true, so the grid does not act on them as well; other
// keys pass through and still start editing or move the selection.
bool TFrmIndicadorExercicioAnterior::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == grade_ && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Delete) {
            excluir();
            return true;
        }
        if (tecla == Qt::Key_F4 || tecla == Qt::Key_F5 || tecla == Qt::Key_F6 ||
            tecla == Qt::Key_F7) {
            escolherCodigo(tecla);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

} // namespace kavro::planejamento::ui
