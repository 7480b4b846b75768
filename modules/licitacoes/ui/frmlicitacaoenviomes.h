#pragma once
// "ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL": the open tenders with the month in
// which each one is sent to the court; only that month is typed, and each row is written as
// soon as it is accepted.

#include "modules/licitacoes/ui/listalicitacoes.h"

#include <QDialog>

#include <vector>

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

class TFrmLicitacaoEnvioMes : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLicitacaoEnvioMes(TDM& dm, QWidget* parent = nullptr);
    ~TFrmLicitacaoEnvioMes() override;

    // The rows shown (after "&Pesquisar").
    const std::vector<LicitacaoEnvio>& linhas() const { return lista_->linhas(); }
    // Types a month in a row's "Mês Envio", as the grid's editor does: an accepted month is
    // written at once; any other is refused with "O Mês deve ser entre 1 e 12" and emptied.
    bool definirMes(int linha, const QString& mes);
    // "&Pesquisar": by process number (prefix), modality name and modality number.
    void pesquisar() { lista_->pesquisar(); }

    ListaLicitacoes* lista() const { return lista_; }
    QTableView* grade() const { return lista_->grade(); }
    QLineEdit* processo() const { return lista_->processo(); }
    QComboBox* modalidade() const { return lista_->modalidade(); }
    QLineEdit* numero() const { return lista_->numero(); }

private:
    TDM& dm_;
    ListaLicitacoes* lista_;
};

} // namespace kavro::licitacoes::ui
