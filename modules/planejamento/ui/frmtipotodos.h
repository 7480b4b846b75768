#pragma once
// "Tipos TCE": one of the court's code lists, by its key; "&Confirmar" answers with the
// current row, "Fecha&r" with nothing (the calling column keeps its value).

#include "modules/planejamento/tipos_tce.h"

#include <QDialog>

#include <optional>

class QTableView;

namespace kavro::planejamento::ui {

class TFrmTipoTodos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTipoTodos(const QString& chave, QWidget* parent = nullptr);

    int linhas() const;
    void selecionar(int linha);
    // The chosen code once confirmed; nothing before, or after "Fecha&r".
    std::optional<TipoTce> escolhido() const { return escolhido_; }
    void confirmar();
    void fechar();

private:
    const std::vector<TipoTce>& tipos_;
    QTableView* grade_;
    std::optional<TipoTce> escolhido_;
};

} // namespace kavro::planejamento::ui
