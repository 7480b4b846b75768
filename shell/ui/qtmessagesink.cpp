/*
 * Turns the shell's messages and questions into modal QMessageBox windows over dono_, with line
 * breaks converted and a default caption where none is given. Both calls block in exec() until the
 * box is closed.
 */
#include "shell/ui/qtmessagesink.h"

#include <QApplication>
#include <QMessageBox>

namespace kavro::ui {
namespace {

// The suite's texts break lines with a lone CR; the boxes want LF.
QString paraCaixa(QString texto) {
    // The pair goes first: with lone CRs replaced before it, each CR LF would become two line
    // breaks.
    texto.replace("\r\n", "\n");
    texto.replace('\r', '\n');
    return texto;
}

} // namespace

void QtMessageSink::show(MessageKind kind, const QString& text, const QString& caption) {
    const QMessageBox::Icon icone = kind == MessageKind::Error     ? QMessageBox::Critical
                                    : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    QMessageBox caixa(icone, caption.isEmpty() ? QStringLiteral("Atenção") : caption,
                      paraCaixa(text), QMessageBox::Ok, dono_);
    QApplication::processEvents();
    caixa.exec();
}

bool QtMessageSink::ask(const QString& question, bool defaultYes, const QString& caption) {
    QMessageBox caixa(QMessageBox::Question,
                      caption.isEmpty() ? QStringLiteral("Confirmação") : caption,
                      paraCaixa(question), QMessageBox::Yes | QMessageBox::No, dono_);
    caixa.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Escape answers No even when Yes is the default button, so a dismissed question never counts
    // as consent.
    caixa.setEscapeButton(QMessageBox::No);
    return caixa.exec() == QMessageBox::Yes;
}

} // namespace kavro::ui
