#pragma once
// "Tipos de Indicador X Natureza": the court's indicator types, each with its nature; the
// names of both are shown beside the list. "&Confirmar" answers with the current pair.

#include "modules/planejamento/tipos_tce.h"

#include <QDialog>

#include <optional>

class QTableView;

namespace kavro::planejamento::ui {

class TFrmTipoNaturIndicador : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTipoNaturIndicador(QWidget* parent = nullptr);

    int linhas() const;
    void selecionar(int linha);
    std::optional<TipoNaturezaIndicador> escolhido() const { return escolhido_; }
    void confirmar();
    void fechar();

private:
    QTableView* grade_;
    std::optional<TipoNaturezaIndicador> escolhido_;
};

} // namespace kavro::planejamento::ui
