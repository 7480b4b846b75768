#pragma once
// "LICITAÇÕES DE EXERCÍCIOS ANTERIORES PARA "ABERTURA DE EXERCÍCIO"": the open tenders noticed
// before the exercise; a click on a tender's box marks it for the opening remittance ("00") or
// takes the mark away, written at once.

#include "modules/licitacoes/ui/listalicitacoes.h"

#include <QDialog>

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

class TFrmLicitacaoSitua : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLicitacaoSitua(TDM& dm, QWidget* parent = nullptr);

    ListaLicitacoes* lista() const { return lista_; }
    // A click on the row's send box (a row of lista()->linhas()): true when written.
    bool alternarEnvio(int linha);

private:
    TDM& dm_;
    ListaLicitacoes* lista_;
};

} // namespace kavro::licitacoes::ui
