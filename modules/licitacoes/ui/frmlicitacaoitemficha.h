#pragma once
// "ITENS DE LICITAÇÕES (CORREÇÃO DE FICHA DE DESPESA).": the items of the tenders that carry a
// budget allocation; only the allocation is typed (or found with F2), checked against the
// tender's entity and written at once.

#include "modules/licitacoes/itens_ficha.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

class ModeloItensFicha;

class TFrmLicitacaoItemFicha : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLicitacaoItemFicha(TDM& dm, QWidget* parent = nullptr);
    ~TFrmLicitacaoItemFicha() override;

    enum Coluna { Processo, Numlic, Numero, Ano, Modalidade, Item, Produto, Descricao, Ficha };

    const std::vector<ItemFicha>& linhas() const { return linhas_; }
    QTableView* grade() const { return grade_; }

    // Types an allocation in a row, as the grid's editor does: one the tender's entity holds is
    // written at once; any other is refused with "Número de Ficha não Existe".
    bool definirFicha(int linha, const QString& ficha);
    // F2: the finder for the current row; the allocation chosen is taken as if typed.
    using Localizador = std::function<std::optional<int>(int empresa, QWidget* parent)>;
    void setLocalizador(Localizador l) { localizador_ = std::move(l); }
    void localizar();

private:
    TDM& dm_;
    std::vector<ItemFicha> linhas_;
    ModeloItensFicha* modelo_;
    QTableView* grade_;
    Localizador localizador_;
};

} // namespace kavro::licitacoes::ui
