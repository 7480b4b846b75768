#pragma once
// "RELACIONAMENTO DE UNIDADE DE MEDIDA DO TCE": the suite's units of measure, each with the
// court's unit code typed in "Cód. TCE"; the grid is editable from the start and "&Salvar"
// writes every code in one transaction.

#include "modules/planejamento/unidades_medida.h"

#include <QDialog>

#include <vector>

class QPlainTextEdit;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloUnidades;

class TFrmRelacMedida : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelacMedida(TDM& dm, QWidget* parent = nullptr);
    ~TFrmRelacMedida() override;

    const std::vector<UnidadeMedida>& unidades() const { return unidades_; }
    // Types a code in a row's "Cód. TCE", as the grid's editor does.
    bool definirCodigo(int linha, const QString& codigo);
    // "&Salvar": answers whether the codes reached the database. A refusal is rolled back and
    // shown through the error presentation; the typed codes stay in the grid to be mended.
    bool salvar();
    // "Cancela&r": forgets the typed codes and reads the table again.
    void cancelar();

    QTableView* grade() const { return grade_; }
    QPlainTextEdit* unidadesTce() const { return memo_; }

private:
    void carregar();

    TDM& dm_;
    std::vector<UnidadeMedida> unidades_;
    ModeloUnidades* modelo_;
    QTableView* grade_;
    QPlainTextEdit* memo_;
};

} // namespace kavro::planejamento::ui
