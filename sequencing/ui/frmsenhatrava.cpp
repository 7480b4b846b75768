/*
 * Shows a challenge number and a date, takes a typed key and ends accepted or rejected according
 * to chaveLiberaTrava. The challenge, date and master key are fixed at construction and used again
 * when "Liberar" is pressed, so the caller needs only the dialog's result.
 */
#include "sequencing/ui/frmsenhatrava.h"

#include "sequencing/trava.h"
#include "shell/messagesink.h"
#include "shell/ui/tabulacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavro::seq::ui {

TFrmSenhaTrava::TFrmSenhaTrava(int desafio, const db::Date& hoje, const QString& chaveMestra,
                               QWidget* parent)
    : QDialog(parent), desafio_(desafio), hoje_(hoje), chaveMestra_(chaveMestra) {
    // The labels show the same desafio and hoje that liberar later checks, so a window left open
    // past midnight still expects the key for the date on display.
    setWindowTitle(QStringLiteral("Chave de Liberação da Trava SIM AM"));
    auto* v = new QVBoxLayout(this);

    lbDesafio_ = new QLabel(QStringLiteral("ID de Liberação da Trava de Sequências: ") +
                            QString::number(desafio));
    QFont negrito = lbDesafio_->font();
    negrito.setBold(true);
    lbDesafio_->setFont(negrito);
    lbDesafio_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(lbDesafio_);
    lbData_ = new QLabel(QString::fromStdString(hoje.toText()));
    v->addWidget(lbData_);

    edChave_ = new QLineEdit;
    v->addWidget(
        kavro::ui::rotulo(QStringLiteral("&Chave de Liberação da Trava SIM AM"), edChave_));
    auto* aviso = new QLabel(QStringLiteral(
        "Para obter a chave, entre em contato com seu representante ou com o suporte técnico "
        "e informe o ID de Liberação acima."));
    aviso->setWordWrap(true);
    v->addWidget(aviso);

    edChave_->setEchoMode(QLineEdit::Password);
    // Keys are compared in upper case; typing them so avoids a surprise.
    connect(edChave_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText does not emit textEdited, so this handler is not called again by its own change.
        // It does move the cursor to the end, hence the restored position, without which typing in
        // the middle of the key would jump.
        const QString maiusculas = t.toUpper();
        if (maiusculas == t) return;
        const int cursor = edChave_->cursorPosition();
        edChave_->setText(maiusculas);
        edChave_->setCursorPosition(cursor);
    });
    v->addWidget(edChave_);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btLiberar_ = new QPushButton(QStringLiteral("Liberar"));
    btCancelar_ = new QPushButton(QStringLiteral("Cancelar"));
    btLiberar_->setDefault(true);
    connect(btLiberar_, &QPushButton::clicked, this, &TFrmSenhaTrava::liberar);
    connect(btCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(btLiberar_);
    botoes->addWidget(btCancelar_);
    v->addLayout(botoes);
    setMinimumWidth(420);
}

// A refused key also closes the dialog: there is no second attempt in the same window, and the
// caller sees a plain rejection, just as with "Cancelar".
void TFrmSenhaTrava::liberar() {
    if (chaveLiberaTrava(edChave_->text(), desafio_, hoje_, chaveMestra_)) {
        accept();
        return;
    }
    messages().show(MessageKind::Warning, kMsgChaveInvalida);
    reject();
}

} // namespace kavro::seq::ui
