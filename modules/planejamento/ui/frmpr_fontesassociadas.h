#pragma once
// "   TABELA ASSOCIATIVA DE FONTES PADRONIZADAS": the modal chooser of a court combination.
// It answers OK with the chosen combination current, or cancel.

#include "modules/planejamento/fontes_relacao.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloCombinacoes;

class TFrmPR_FontesAssociadas : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPR_FontesAssociadas(TDM& dm, QWidget* parent = nullptr);
    ~TFrmPR_FontesAssociadas() override;

    // Re-reads the list with the search fields.
    void pesquisar();
    // "Atualizar Fontes SIM AM": asks, runs the standard-source update and reloads.
    void atualizarFontes();
    // The combination of the current row, if any.
    std::optional<Combinacao> escolhida() const;
    const std::vector<Combinacao>& mostradas() const;
    void selecionar(int linha);

    QLineEdit* codigo() const { return edCodigo_; }
    QLineEdit* fonte() const { return edFonte_; }
    QLineEdit* origem() const { return edOrigem_; }
    QLineEdit* aplicacao() const { return edAplicacao_; }
    QLineEdit* desdobramento() const { return edDesdobramento_; }
    QLineEdit* detalhamento() const { return edDetalhamento_; }
    QLineEdit* descricao() const { return edDescricao_; }
    QLabel* detalhes() const { return lbDetalhes_; }
    QTableView* grade() const { return grade_; }

private:
    void mostrarDetalhes();

    TDM& dm_;
    ModeloCombinacoes* modelo_;
    QSortFilterProxyModel* ordenado_;
    QTableView* grade_;
    QLineEdit *edCodigo_, *edFonte_, *edOrigem_, *edAplicacao_, *edDesdobramento_, *edDetalhamento_,
        *edDescricao_;
    QLabel* lbDetalhes_;
};

} // namespace kavro::planejamento::ui
