/*
 * Puts two PaginaTipoDoc grids, built from different table descriptions, on the tabs of one dialog
 * and loads both before it is shown. Filtering, editing and saving happen inside the pages; the
 * dialog adds the button to leave.
 */
#include "modules/contabil/ui/frmreceitas.h"

#include "modules/contabil/ui/paginatipodoc.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kavro::contabil::ui {

TFrmReceitas::TFrmReceitas(TDM& dm, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("LANÇAMENTOS DE RECEITAS"));
    paginas_ = new QTabWidget(this);
    // The 0 makes the first column the last one with the white and blue row stripes.
    descontos_ = new PaginaTipoDoc(dm, tabelaReceitasDescontos(), 0, paginas_);
    manuais_ = new PaginaTipoDoc(dm, tabelaReceitasManuais(), 0, paginas_);
    paginas_->addTab(descontos_, tabelaReceitasDescontos().titulo);
    paginas_->addTab(manuais_, tabelaReceitasManuais().titulo);
    auto* sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(sair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas_, 1);
    layout->addLayout(rodape);
    resize(1000, 600);
    descontos_->carregar();
    manuais_->carregar();
}

} // namespace kavro::contabil::ui
