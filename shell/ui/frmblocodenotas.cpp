/*
 * Lets the user type or pick the path of a text editor and keeps it in the configuration file. The
 * field starts with the stored value, and choosing a file changes only the field. Nothing is
 * written until salvarParametro runs, and the outcome is told through the message sink. The dialog
 * holds the IniFile by reference, so that object must outlive it.
 */
#include "shell/ui/frmblocodenotas.h"

#include "shell/configerror.h"
#include "shell/inifile.h"
#include "shell/messagesink.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavro::ui {
namespace {

const QString kSecao = QStringLiteral("KAVRO2013");
const QString kChave = QStringLiteral("BLOCO_NOTAS");

} // namespace

TFrmBlocoDeNotas::TFrmBlocoDeNotas(IniFile& ini, QWidget* parent) : QDialog(parent), ini_(ini) {
    setWindowTitle(QStringLiteral("Bloco de Notas"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Editor de texto para abrir os arquivos da remessa:")));
    auto* linha = new QHBoxLayout;
    caminho_ = new QLineEdit(ini_.readString(kSecao, kChave));
    caminho_->setMinimumWidth(420);
    auto* procurar = new QPushButton(QStringLiteral("..."));
    procurar->setToolTip(QStringLiteral("Escolher o aplicativo"));
    linha->addWidget(caminho_, 1);
    linha->addWidget(procurar);
    v->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    salvar_ = new QPushButton(QStringLiteral("&Salvar"));
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"));
    botoes->addWidget(salvar_);
    botoes->addWidget(voltar);
    v->addLayout(botoes);
    connect(procurar, &QPushButton::clicked, this, &TFrmBlocoDeNotas::escolher);
    connect(salvar_, &QPushButton::clicked, this, &TFrmBlocoDeNotas::salvarParametro);
    // Closes without writing, so an edited path is lost unless it was saved before.
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmBlocoDeNotas::escolher() {
    const QString f =
        QFileDialog::getOpenFileName(this, QStringLiteral("Bloco de Notas"), caminho_->text(),
                                     QStringLiteral("Aplicativos (*.exe);;Todos (*)"));
    // A cancelled choice comes back empty and leaves the typed path as it was.
    if (!f.isEmpty()) caminho_->setText(f);
}

bool TFrmBlocoDeNotas::salvarParametro() {
    try {
        ini_.writeString(kSecao, kChave, caminho_->text());
    } catch (const ConfigError& e) {
        messages().show(MessageKind::Error, e.message());
        return false;
    }
    messages().show(MessageKind::Information, QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    return true;
}

} // namespace kavro::ui
