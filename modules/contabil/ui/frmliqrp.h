#pragma once
// "PREENCHIMENTO DE NÚMERO SEQUENCIAL DE LIQUIDAÇÕES DE RAP PROCESSADOS": the chronological
// number of the settlements of processed carried-over payables, typed in the grid or copied
// from the previous exercise's database. A typed number is saved when the clerk leaves its
// row (or the window); a save that fails is reported and the typed numbers stay in the grid.

#include "modules/contabil/dm_liqrp.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::contabil::ui {

class ModeloLiqRP;

class TFrmLiqRP : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLiqRP(TDM& dm, QWidget* parent = nullptr);
    ~TFrmLiqRP() override;

    TDM_LiqRP& dados() { return dados_; }
    QTableView& grade() const { return *grade_; }
    QLineEdit& local() const { return *local_; }
    QLineEdit& funcional() const { return *funcional_; }
    QLineEdit& categoria() const { return *categoria_; }
    QLineEdit& ano() const { return *ano_; }
    QLineEdit& empenho() const { return *empenho_; }
    QPushButton& botaoAtualizar() const { return *atualizar_; }

    // What typing into the number column of row 'linha' does: refused with a warning unless
    // blank or a whole number above zero.
    bool digitarSequencia(int linha, const QString& texto);
    // Saves the pending numbers; on failure shows why and keeps them. True when none is left.
    bool gravar();
    // "&Atualizar Sequências": asks, then copies the previous exercise's numbers.
    void atualizarSequencias();

    // Closing leaves the row too: the window closes only once the typed numbers are saved.
    void reject() override;

private:
    void pesquisar();

    TDM& dm_;
    TDM_LiqRP dados_;
    ModeloLiqRP* modelo_;
    QTableView* grade_;
    QLineEdit *local_, *funcional_, *categoria_, *ano_, *empenho_;
    QPushButton* atualizar_;
};

} // namespace kavro::contabil::ui
