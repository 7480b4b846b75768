/*
 * Shows the outcome of a folder check as a list of findings with a closing sentence beneath. The
 * constructor turns the result into widget text once and keeps no reference to it, so the copy
 * button later works from the widgets alone. conclusaoValidacao() writes the sentence and can be
 * used without the window.
 */
#include "engine/ui/frmvalidacao.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace kavro::engine::ui {

QString conclusaoValidacao(const ResultadoValidacao& resultado) {
    if (resultado.limpo())
        return QStringLiteral("%1 arquivo(s) conferido(s): nenhuma inconsistência. A pasta pode "
                              "ser enviada.")
            .arg(resultado.arquivosConferidos);
    // Gathers distinct file names, since one file may have several findings: three findings, two
    // of them in the same file, are reported as 3 inconsistencies in 2 files.
    QSet<QString> arquivos;
    for (const auto& a : resultado.achados)
        arquivos.insert(a.arquivo);
    // Each arg() fills the lowest-numbered marker left, so the calls must keep the order checked
    // files, findings, affected files.
    return QStringLiteral("%1 arquivo(s) conferido(s): %2 inconsistência(s) em %3 arquivo(s). "
                          "Corrija antes de enviar.")
        .arg(resultado.arquivosConferidos)
        .arg(resultado.achados.size())
        .arg(arquivos.size());
}

TFrmValidacao::TFrmValidacao(const QString& pasta, const ResultadoValidacao& resultado,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Conferência dos arquivos antes do envio"));
    auto* v = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Pasta: ") + QDir::toNativeSeparators(pasta) +
                                 QStringLiteral("\n") + resultado.origem);
    cabecalho->setWordWrap(true);
    v->addWidget(cabecalho);
    lista_ = new QListWidget;
    for (const auto& a : resultado.achados)
        lista_->addItem(a.texto());
    v->addWidget(lista_, 1);
    resumo_ = new QLabel(conclusaoValidacao(resultado));
    resumo_->setWordWrap(true);
    v->addWidget(resumo_);
    auto* botoes = new QDialogButtonBox;
    auto* copiar = botoes->addButton(QStringLiteral("&Copiar"), QDialogButtonBox::ActionRole);
    auto* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    // Copies the lines as displayed, followed by the summary. With no findings the clipboard gets
    // the summary alone; the folder heading is not included.
    connect(copiar, &QPushButton::clicked, this, [this] {
        QStringList linhas;
        for (int i = 0; i < lista_->count(); ++i)
            linhas << lista_->item(i)->text();
        linhas << resumo_->text();
        QApplication::clipboard()->setText(linhas.join(QLatin1Char('\n')));
    });
    // The dialog closes through the button's own click; the box's rejected signal is not
    // connected.
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    v->addWidget(botoes);
    resize(900, 480);
}

} // namespace kavro::engine::ui
