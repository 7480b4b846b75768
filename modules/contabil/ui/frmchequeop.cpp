/*
 * Wraps a PaginaTipoDoc, given the cheque table's declaration, in a dialog with a close button,
 * and loads the page as the constructor's last step; the widgets have the dialog as Qt parent,
 * which frees them.
 */
#include "modules/contabil/ui/frmchequeop.h"

#include "modules/contabil/ui/paginatipodoc.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavro::contabil::ui {

TFrmChequeOP::TFrmChequeOP(TDM& dm, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tabelaChequesOP().titulo);
    pagina_ = new PaginaTipoDoc(dm, tabelaChequesOP(), 1, this);
    auto* sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(sair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pagina_, 1);
    layout->addLayout(rodape);
    resize(1000, 600);
    pagina_->carregar();
}

} // namespace kavro::contabil::ui
