#pragma once
// "TRANSFERÊNCIA ENTRE CONTAS": the financial document type of the bank transfers between the
// entity's own accounts.

#include <QDialog>

namespace kavro {
class TDM;
}

namespace kavro::contabil::ui {

class PaginaTipoDoc;

class TFrmTransferencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTransferencia(TDM& dm, QWidget* parent = nullptr);
    PaginaTipoDoc& pagina() const { return *pagina_; }

private:
    PaginaTipoDoc* pagina_;
};

} // namespace kavro::contabil::ui
