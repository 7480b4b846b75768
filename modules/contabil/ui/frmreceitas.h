#pragma once
// "LANÇAMENTOS DE RECEITAS": the financial document type of the revenue collections, on two
// pages: those of payment-order discounts and the manual ones.

#include <QDialog>

class QTabWidget;

namespace kavro {
class TDM;
}

namespace kavro::contabil::ui {

class PaginaTipoDoc;

class TFrmReceitas : public QDialog {
    Q_OBJECT
public:
    explicit TFrmReceitas(TDM& dm, QWidget* parent = nullptr);
    PaginaTipoDoc& descontos() const { return *descontos_; }
    PaginaTipoDoc& manuais() const { return *manuais_; }
    QTabWidget& paginas() const { return *paginas_; }

private:
    QTabWidget* paginas_;
    PaginaTipoDoc* descontos_;
    PaginaTipoDoc* manuais_;
};

} // namespace kavro::contabil::ui
