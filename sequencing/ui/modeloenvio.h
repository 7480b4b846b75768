#pragma once
// The grid of one page of the sent-data window: the rows its filter shows, the flag drawn as
// a tick box, the court sequence of a supplier account editable, rows shaded alternately.

#include "sequencing/envio.h"
#include "shell/ui/modelotabela.h"

namespace kavro::seq::ui {

class ModeloEnvio : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    ModeloEnvio(CdsEnvio& cds, QObject* parent = nullptr);

    // The page's row shown on a line of the grid.
    int linhaDados(int linha) const { return cds_.visiveis()[static_cast<size_t>(linha)]; }
    int colunaEnviado() const { return 0; }
    // After the rows, the filter or many flags changed.
    void recarregar();
    // A click on a cell: the flag of that line changes; false on the other columns.
    bool clique(int linha, int coluna);

    // The shading of a line of the grid as the user sees it (the first line is record 1).
    static QVariant sombra(int linhaVista);

private:
    int contarLinhas() const override { return static_cast<int>(cds_.visiveis().size()); }

    CdsEnvio& cds_;
};

} // namespace kavro::seq::ui
