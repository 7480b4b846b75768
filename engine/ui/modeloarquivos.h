#pragma once
// The result grid's model over the engine's `CdsArquivos`. Qt::UserRole gives each cell's
// raw value, which the grid sorts by.

#include "engine/tdmgerar.h"
#include "shell/ui/modelotabela.h"

namespace kavro::engine::ui {

class ModeloArquivos : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna { Status, Arquivo, Tipo, Linhas, Data, Tamanho, NumColunas };

    explicit ModeloArquivos(const TDmGerar& gerador, QObject* parent = nullptr);

    // Reads the engine's list again (it grows and changes during a run).
    void recarregar();

    // The coloured mark of a status; a null icon for statuses drawn without one.
    static QIcon iconeStatus(int status);
    // The hint of a row: its status, or why it holds no records or was not written.
    static QString dicaDaLinha(const ResultadoArquivo& r);

private:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }
    const ResultadoArquivo& linha(int i) const { return linhas_[static_cast<size_t>(i)]; }

    const TDmGerar& gerador_;
    std::vector<ResultadoArquivo> linhas_;
};

} // namespace kavro::engine::ui
