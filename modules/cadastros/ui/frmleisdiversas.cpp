/*
 * Shows database documents one at a time in a form that is either browsing or editing. carregar()
 * reads the whole list, chooses a position and returns to browsing; mostrar() copies the document
 * at that position into the widgets. During an edit the typed values live only in the widgets,
 * until confirmar() collects them with doFormulario(), checks them, stores them and reloads. The
 * position, the editing flag and the new-document flag are shared by these steps, so their order
 * matters.
 */
#include "modules/cadastros/ui/frmleisdiversas.h"

#include "modules/cadastros/ui/leis_datas.h"
#include "shell/apperror.h"
#include "shell/db/dberror.h"
#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "shell/ui/modos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavro::cadastros::ui {
namespace {

// The mask demands digits but not a real date: 45/13/2024 fits it. An untouched field returns the
// two slashes rather than an empty text, and that is what lerData() receives.
QLineEdit* campoData(QWidget* pai) {
    auto* e = new QLineEdit(pai);
    e->setInputMask(QStringLiteral("99/99/9999"));
    return e;
}

QLineEdit* campoTexto(QWidget* pai, int tamanho) {
    auto* e = new QLineEdit(pai);
    e->setMaxLength(tamanho);
    return e;
}

} // namespace

TFrmLeisDiversas::TFrmLeisDiversas(TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setWindowTitle(QStringLiteral("CADASTRO DE DOCUMENTOS DIVERSOS DO KOLV"));
    resize(900, 620);

    lbCodigo_ = new QLabel(this);
    edLei_ = campoTexto(this, 12);
    edDtLei_ = campoData(this);
    edAnoLei_ = campoTexto(this, 4);
    edDtPub_ = campoData(this);
    edAnoIni_ = campoTexto(this, 4);
    edDtEnvio_ = campoData(this);
    edDtAprov_ = campoData(this);
    edVeiculo_ = campoTexto(this, 50);
    edDescrAnexo_ = campoTexto(this, 255);
    edJustifica_ = new QPlainTextEdit(this);
    cbEscopo_ = new QComboBox(this);
    // The caption is what the user sees and the value travels as item data. mostrar() and
    // doFormulario() use only the data, so a caption can change without touching stored documents.
    for (const auto& [legenda, valor] : escoposLeisDiversas())
        cbEscopo_->addItem(legenda, valor);
    cbTipo_ = new QComboBox(this);
    for (const auto& [legenda, valor] : tiposDocumentoLeisDiversas())
        cbTipo_->addItem(legenda, valor);

    auto* f = new QFormLayout;
    // The letter after & is the Alt shortcut that moves the focus to the field. The letters differ
    // from row to row, so a new row needs a free one.
    f->addRow(QStringLiteral("Código"), lbCodigo_);
    f->addRow(QStringLiteral("Es&copo"), cbEscopo_);
    f->addRow(QStringLiteral("&Tipo de Documento"), cbTipo_);
    f->addRow(QStringLiteral("&Número da Lei"), edLei_);
    f->addRow(QStringLiteral("&Data da Lei"), edDtLei_);
    f->addRow(QStringLiteral("&Ano da Lei"), edAnoLei_);
    f->addRow(QStringLiteral("Data de &Publicação"), edDtPub_);
    f->addRow(QStringLiteral("Ano de Apl&icação"), edAnoIni_);
    f->addRow(QStringLiteral("Data de En&vio ao Legislativo"), edDtEnvio_);
    f->addRow(QStringLiteral("Data de Apr&ovação"), edDtAprov_);
    f->addRow(QStringLiteral("Veíc&ulo de Publicação"), edVeiculo_);
    f->addRow(QStringLiteral("Descrição do Ane&xo"), edDescrAnexo_);
    f->addRow(QStringLiteral("&Justificativa"), edJustifica_);

    // The parameter type accepts only void methods. alterar(), confirmar() and excluir() return
    // bool, which is why their buttons are built and connected separately below.
    auto botao = [this](const char* legenda, void (TFrmLeisDiversas::*acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        return b;
    };
    btPrimeiro_ = botao("<<", &TFrmLeisDiversas::primeiro);
    btAnterior_ = botao("<", &TFrmLeisDiversas::anterior);
    btProximo_ = botao(">", &TFrmLeisDiversas::proximo);
    btUltimo_ = botao(">>", &TFrmLeisDiversas::ultimo);
    btIncluir_ = botao("Incluir", &TFrmLeisDiversas::incluir);
    btAlterar_ = new QPushButton(QStringLiteral("Alterar"), this);
    btConfirmar_ = new QPushButton(QStringLiteral("Confirmar"), this);
    btConfirmar_->setObjectName(QStringLiteral("BTNOK"));
    btExcluir_ = new QPushButton(QStringLiteral("Excluir"), this);
    for (auto* b : {btAlterar_, btConfirmar_, btExcluir_})
        b->setAutoDefault(false);
    connect(btAlterar_, &QPushButton::clicked, this, &TFrmLeisDiversas::alterar);
    connect(btConfirmar_, &QPushButton::clicked, this, &TFrmLeisDiversas::confirmar);
    connect(btExcluir_, &QPushButton::clicked, this, &TFrmLeisDiversas::excluir);
    btFechar_ = botao("Fechar", &TFrmLeisDiversas::fechar);
    btPrimeiro_->setToolTip(QStringLiteral("Primeiro"));
    btAnterior_->setToolTip(QStringLiteral("Anterior"));
    btProximo_->setToolTip(QStringLiteral("Próximo"));
    btUltimo_->setToolTip(QStringLiteral("Último"));

    auto* barra = new QHBoxLayout;
    for (auto* b : {btPrimeiro_, btAnterior_, btProximo_, btUltimo_})
        barra->addWidget(b);
    barra->addStretch();
    for (auto* b : {btIncluir_, btAlterar_, btConfirmar_, btExcluir_, btFechar_})
        barra->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addLayout(f, 1);
    l->addLayout(barra);

    carregar(0);
}

// Rereads the list and shows the document with the given code, or the first one when no code
// matches. With codes 3, 7 and 9, asking for 7 gives index 1 and asking for 8 gives index 0; an
// empty list gives -1.
void TFrmLeisDiversas::carregar(int codigoAMostrar) {
    try {
        documentos_ = carregarLeisDiversas(*dm_.Conexao());
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        // A failed read leaves an empty list, so the form shows no document instead of rows from
        // an earlier read.
        documentos_.clear();
    }
    int indice = documentos_.empty() ? -1 : 0;
    for (size_t i = 0; i < documentos_.size(); ++i)
        if (documentos_[i].CODLEI == codigoAMostrar) indice = static_cast<int>(i);
    // The mode comes first because mostrar() reads editando_ to decide which navigation buttons
    // are enabled.
    modoEdicao(false);
    mostrar(indice);
}

// The index must be -1 or a valid position in documentos_. With -1 a default document is shown,
// which clears the fields.
void TFrmLeisDiversas::mostrar(int indice) {
    atual_ = indice;
    const LeiDiversa vazio;
    const LeiDiversa& d = indice >= 0 ? documentos_[static_cast<size_t>(indice)] : vazio;
    lbCodigo_->setText(d.CODLEI ? QString::number(d.CODLEI) : QString());
    edLei_->setText(d.LEI);
    edDtLei_->setText(textoData(d.DTLEI));
    edAnoLei_->setText(d.ANOLEI);
    edDtPub_->setText(textoData(d.DTPUB));
    edAnoIni_->setText(d.ANOINI);
    edDtEnvio_->setText(textoData(d.DTENVIO));
    edDtAprov_->setText(textoData(d.DTAPROV));
    edVeiculo_->setText(d.VEICPUB);
    edDescrAnexo_->setText(d.DESCR_ANEXO);
    edJustifica_->setPlainText(d.JUSTIFICA);
    // findData() gives -1 for a value that is not in the list, and the box is then left without a
    // selection. An absent TIPO_ANEXO is shown the same way.
    cbEscopo_->setCurrentIndex(cbEscopo_->findData(d.MODULO));
    cbTipo_->setCurrentIndex(d.TIPO_ANEXO ? cbTipo_->findData(*d.TIPO_ANEXO) : -1);
    const int n = static_cast<int>(documentos_.size());
    // With three documents, index 0 enables only next and last, index 2 only first and previous,
    // and index 1 all four. Index -1 or an edit in progress disables them all.
    btPrimeiro_->setEnabled(!editando_ && atual_ > 0);
    btAnterior_->setEnabled(!editando_ && atual_ > 0);
    btProximo_->setEnabled(!editando_ && atual_ >= 0 && atual_ < n - 1);
    btUltimo_->setEnabled(!editando_ && atual_ >= 0 && atual_ < n - 1);
}

void TFrmLeisDiversas::modoEdicao(bool sim) {
    editando_ = sim;
    if (sim)
        kavro::ui::Modo_Edicao(*this);
    else
        kavro::ui::Modo_Consulta(*this);
    btFechar_->setEnabled(true); // closes while browsing, gives the edit up while editing
}

void TFrmLeisDiversas::primeiro() {
    if (!documentos_.empty()) mostrar(0);
}
void TFrmLeisDiversas::anterior() {
    if (atual_ > 0) mostrar(atual_ - 1);
}
void TFrmLeisDiversas::proximo() {
    // With an empty list atual_ is -1 and the test becomes 0 < 0, so nothing happens. The cast
    // keeps the comparison signed.
    if (atual_ + 1 < static_cast<int>(documentos_.size())) mostrar(atual_ + 1);
}
void TFrmLeisDiversas::ultimo() {
    if (!documentos_.empty()) mostrar(static_cast<int>(documentos_.size()) - 1);
}

// The old position is forgotten here, so giving up the new document leads back to the first one in
// the list.
void TFrmLeisDiversas::incluir() {
    novo_ = true;
    modoEdicao(true);
    mostrar(-1);
    atual_ = -1;
    edLei_->setFocus();
}

bool TFrmLeisDiversas::alterar() {
    if (atual_ < 0) {
        messages().show(MessageKind::Information, QStringLiteral("Não há Registros para Alterar!"));
        return false;
    }
    // Makes doFormulario() start from the stored document instead of a blank one.
    novo_ = false;
    modoEdicao(true);
    edLei_->setFocus();
    return true;
}

LeiDiversa TFrmLeisDiversas::doFormulario() const {
    LeiDiversa d;
    // An alteration starts from a copy of the stored document, so CODLEI, which has no input
    // field, keeps its value. A new document keeps the default code.
    if (!novo_ && atual_ >= 0) d = documentos_[static_cast<size_t>(atual_)];
    d.LEI = edLei_->text().trimmed();
    d.DTLEI = lerData(edDtLei_->text());
    d.ANOLEI = edAnoLei_->text().trimmed();
    d.DTPUB = lerData(edDtPub_->text());
    d.ANOINI = edAnoIni_->text().trimmed();
    d.DTENVIO = lerData(edDtEnvio_->text());
    d.DTAPROV = lerData(edDtAprov_->text());
    d.VEICPUB = edVeiculo_->text().trimmed();
    d.DESCR_ANEXO = edDescrAnexo_->text().trimmed();
    d.JUSTIFICA = edJustifica_->toPlainText();
    d.MODULO = cbEscopo_->currentData().toString();
    // Clears the type copied from the stored document; without this, a box with no selection would
    // silently keep the old type.
    d.TIPO_ANEXO.reset();
    if (cbTipo_->currentIndex() >= 0) d.TIPO_ANEXO = cbTipo_->currentData().toInt();
    // There is no field for this one: the fixed text replaces whatever the stored document had.
    d.ANOFIM = QStringLiteral("0000");
    return d;
}

bool TFrmLeisDiversas::confirmar() {
    // Outside an edit there is nothing to save, and going on would write the displayed document
    // again.
    if (!editando_) return false;
    const LeiDiversa d = doFormulario();
    if (const auto vazio = campoVazio(d)) {
        messages().show(MessageKind::Warning, vazio->mensagem, QStringLiteral("Campo Vazio"));
        // The focus goes to the field that was reported, and the form stays in edit mode so the
        // user can fill it in.
        switch (vazio->campo) {
        case CampoLeiDiversa::Numero:
            edLei_->setFocus();
            break;
        case CampoLeiDiversa::Data:
            edDtLei_->setFocus();
            break;
        case CampoLeiDiversa::Justificativa:
            edJustifica_->setFocus();
            break;
        }
        return false;
    }
    int codigo = 0;
    try {
        codigo = gravarLeiDiversa(*dm_.Conexao(), d);
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Gravar o Registro!"));
        return false; // still editing: what was typed stays on screen
    }
    // The code returned by the save finds the document again after the reload, wherever the new
    // list places it.
    carregar(codigo);
    return true;
}

bool TFrmLeisDiversas::excluir() {
    if (atual_ < 0) {
        messages().show(MessageKind::Information, QStringLiteral("Não há Registros para Excluir!"));
        return false;
    }
    if (!messages().ask(QStringLiteral("Deseja realmente Excluir o Registro?"), false,
                        QStringLiteral("Excluir")))
        return false;
    const int codigo = documentos_[static_cast<size_t>(atual_)].CODLEI;
    try {
        excluirLeiDiversa(*dm_.Conexao(), codigo);
    } catch (const db::DbError& e) {
        apresentarErroBanco(textoDoErro(e));
        messages().show(MessageKind::Error, QStringLiteral("Erro ao Excluir o Registro!"));
        return false;
    }
    // Chosen before the reload replaces the list. With codes 3, 7 and 9, deleting 7 leads to 9 and
    // deleting 9 leads to 7; deleting the only document gives 0.
    const int vizinho =
        atual_ + 1 < static_cast<int>(documentos_.size())
            ? documentos_[static_cast<size_t>(atual_ + 1)].CODLEI
            : (atual_ > 0 ? documentos_[static_cast<size_t>(atual_ - 1)].CODLEI : 0);
    carregar(vizinho);
    return true;
}

void TFrmLeisDiversas::fechar() {
    if (!editando_) {
        // Named with its class because the reject() below calls fechar(), and the two would
        // otherwise call each other without end.
        QDialog::reject();
        return;
    }
    // Worked out while novo_ still tells a new document from an alteration. An altered document is
    // shown again as stored, since the reload overwrites what was typed.
    const int codigo = !novo_ && atual_ >= 0 ? documentos_[static_cast<size_t>(atual_)].CODLEI : 0;
    novo_ = false;
    carregar(codigo);
}

// Esc and the window's close box arrive here. During an edit the first Esc only gives the edit up,
// and a second one closes the dialog.
void TFrmLeisDiversas::reject() {
    fechar();
}

} // namespace kavro::cadastros::ui
