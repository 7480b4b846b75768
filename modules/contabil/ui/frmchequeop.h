#pragma once
// "CHEQUE DE ORDEM DE PAGAMENTO": the financial document type of the payment-order cheques.

#include <QDialog>

namespace kavro {
class TDM;
}

namespace kavro::contabil::ui {

class PaginaTipoDoc;

class TFrmChequeOP : public QDialog {
    Q_OBJECT
public:
    explicit TFrmChequeOP(TDM& dm, QWidget* parent = nullptr);
    PaginaTipoDoc& pagina() const { return *pagina_; }

private:
    PaginaTipoDoc* pagina_;
};

} // namespace kavro::contabil::ui
