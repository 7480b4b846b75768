#pragma once
// The small pickers of the registry windows: "Pesquisa Fornecedor" (`TFrmLocalizaFornec`), a
// filter, a list, the row chosen; and the tender picker of the procurement windows as one of
// them.

#include "modules/cadastros/pesquisas.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QTableWidget;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

class TFrmPesquisa : public QDialog {
    Q_OBJECT
public:
    using Pesquisar = std::function<std::vector<Escolha>(const QString& filtro)>;
    TFrmPesquisa(const QString& titulo, const QStringList& colunas, Pesquisar pesquisar,
                 QWidget* parent = nullptr);

    QLineEdit* filtro() const { return edFiltro_; }
    QTableWidget* lista() const { return lista_; }
    // The row chosen with "OK" or a double click.
    const std::optional<Escolha>& escolha() const { return escolha_; }
    void escolher(int linha);

private:
    void atualizar();

    Pesquisar pesquisar_;
    std::vector<Escolha> linhas_;
    std::optional<Escolha> escolha_;
    QLineEdit* edFiltro_;
    QTableWidget* lista_;
};

// Modal pickers; nothing when the clerk gives up.
std::optional<Escolha> escolherFornecedor(TDM& dm, QWidget* parent);
std::optional<Escolha> escolherLicitacao(TDM& dm, QWidget* parent);

} // namespace kavro::cadastros::ui
