#pragma once
// "RELAÇÃO DE VÍNCULOS DE APLICAÇÃO COM AS FONTES DO TCE": the suite's application codes, each
// related to one court combination (F2 opens the chooser), with their sent mark and year;
// changes are kept in memory and saved in one transaction.

#include "modules/planejamento/fontes_relacao.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloCodigos;

class TFrmRelacionarFonte : public QDialog {
    Q_OBJECT
public:
    using Escolher = std::function<std::optional<Combinacao>(QWidget*)>;
    explicit TFrmRelacionarFonte(TDM& dm, QWidget* parent = nullptr);
    ~TFrmRelacionarFonte() override;
    // The chooser F2 opens (the combination window unless a test gives another).
    void definirEscolha(Escolher escolher) { escolher_ = std::move(escolher); }

    // The rows shown (after the filters), in the grid's order before any title click.
    std::vector<CodigoAplicacao> mostrados() const;
    void selecionar(int linha);
    // F2: relates the current row to the combination chosen.
    void escolherFonte();
    // Toggles the sent mark of a shown row (a click on "Enviado?").
    void alternarEnviado(int linha);
    // The entity's breakdown of the current row's source; refused (and emptied) when the
    // related source may not be broken down. Answers whether it was taken.
    bool definirDesdobramento(const QString& valor);
    // "Marcar/Desmarcar Todos (Enviato TCE)" with the box's state, after asking.
    void marcarTodos(bool marcar);
    // "&Salvar": answers whether the changes reached the database.
    bool salvar();
    // "&Voltar": forgets the changes and closes.
    void voltar();
    bool pendente() const { return !alterados_.empty(); }

    QLineEdit* filtroGrupo() const { return edGrupo_; }
    QLineEdit* filtroCodigo() const { return edCodigo_; }
    QLineEdit* filtroDescricao() const { return edDescricao_; }
    QLabel* detalhes() const { return lbDetalhes_; }
    QTableView* grade() const { return grade_; }
    QCheckBox* marcarDesmarcar() const { return ckTodos_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void carregar();
    void filtrar();
    void mostrarDetalhes();
    // Index in todos_ of the current row (or of a shown row).
    std::optional<std::size_t> atual() const;
    std::size_t indice(int linhaMostrada) const;
    void alterado(std::size_t i);

    TDM& dm_;
    Escolher escolher_;
    std::vector<CodigoAplicacao> todos_;
    std::set<std::size_t> alterados_;
    ModeloCodigos* modelo_;
    QSortFilterProxyModel* ordenado_;
    QTableView* grade_;
    QLineEdit *edGrupo_, *edCodigo_, *edDescricao_;
    QLabel* lbDetalhes_;
    QCheckBox* ckTodos_;
};

} // namespace kavro::planejamento::ui
