#pragma once
// The grid of `TFrmLeiDiarias` over the rows of the daily-allowance file. Every cell is
// editable; the two type columns take their values from pick lists.

#include "modules/cadastros/leiato_diarias.h"

#include "shell/ui/modelotabela.h"

#include <QStringList>

namespace kavro::cadastros::ui {

class ModeloLeiDiarias : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna {
        Lei,
        AnoLei,
        Data,
        DataPubLei,
        NumeroAto,
        AnoAto,
        TipoDocumento,
        TipoLei,
        NumColunas
    };
    static const QStringList& tiposDocumento();
    static const QStringList& tiposLei();

    explicit ModeloLeiDiarias(QObject* parent = nullptr);

    void carregar(std::vector<LeiDiaria> linhas);
    const std::vector<LeiDiaria>& linhas() const { return linhas_; }
    bool alterado() const { return alterado_; }
    int incluir();
    void remover(int linha);

private:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }
    bool gravar(int linha, int coluna, const QVariant& valor);

    std::vector<LeiDiaria> linhas_;
    bool alterado_ = false;
};

} // namespace kavro::cadastros::ui
