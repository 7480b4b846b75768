#pragma once
// "Localizar Ficha": the expense-allocation finder. The entity's allocations, narrowed by what
// is typed (number, organ, unit, functional or nature); a double click or "&Confirmar" gives
// the allocation chosen.

#include "modules/licitacoes/itens_ficha.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLineEdit;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

class ModeloFichas;

class TFrmLocalizaFicha : public QDialog {
    Q_OBJECT
public:
    TFrmLocalizaFicha(std::vector<FichaDespesa> fichas, QWidget* parent = nullptr);
    ~TFrmLocalizaFicha() override;

    QLineEdit* filtro() const { return edFiltro_; }
    QTableView* grade() const { return grade_; }
    const std::vector<FichaDespesa>& linhas() const { return linhas_; }
    void confirmar();
    const std::optional<int>& escolha() const { return escolha_; }

private:
    void filtrar();

    std::vector<FichaDespesa> todas_, linhas_;
    ModeloFichas* modelo_;
    QLineEdit* edFiltro_;
    QTableView* grade_;
    std::optional<int> escolha_;
};

// The entity's allocations in the finder, opened modally; nothing when the clerk gives up.
std::optional<int> localizarFicha(TDM& dm, int empresa, QWidget* parent);

} // namespace kavro::licitacoes::ui
