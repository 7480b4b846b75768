#pragma once
// "Licitações": the tender picker of the registry windows. The open tenders' list with its
// search; a double click or "&Confirmar" gives the caller the tender chosen.

#include "modules/licitacoes/ui/listalicitacoes.h"

#include <QDialog>

#include <optional>

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

struct LicitacaoEscolhida {
    int NUMLIC = 0;
    QString PROCLIC;
};

class TFrmSelecLicitacao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelecLicitacao(TDM& dm, QWidget* parent = nullptr);

    ListaLicitacoes* lista() const { return lista_; }
    QPushButton* botaoConfirmar() const { return btConfirmar_; }
    // "&Confirmar": the current row, when there is one, closes the window chosen.
    void confirmar();
    const std::optional<LicitacaoEscolhida>& escolha() const { return escolha_; }

private:
    ListaLicitacoes* lista_;
    QPushButton* btConfirmar_;
    std::optional<LicitacaoEscolhida> escolha_;
};

// Opens the picker modally; nothing when the clerk gives up.
std::optional<LicitacaoEscolhida> escolherLicitacao(TDM& dm, QWidget* parent);

} // namespace kavro::licitacoes::ui
