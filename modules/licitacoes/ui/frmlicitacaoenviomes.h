#pragma once
// "ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL": the open tenders with the month in
// which each one is sent to the court; only that month is typed, and each row is written as
// soon as it is accepted.

#include "modules/licitacoes/envio_licitacoes.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

class ModeloEnvio;

class TFrmLicitacaoEnvioMes : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLicitacaoEnvioMes(TDM& dm, QWidget* parent = nullptr);
    ~TFrmLicitacaoEnvioMes() override;

    // The rows shown (after "&Pesquisar").
    const std::vector<LicitacaoEnvio>& linhas() const { return linhas_; }
    // Types a month in a row's "Mês Envio", as the grid's editor does: an accepted month is
    // written at once; any other is refused with "O Mês deve ser entre 1 e 12" and emptied.
    bool definirMes(int linha, const QString& mes);
    // "&Pesquisar": by process number (prefix), modality name and modality number.
    void pesquisar();

    QTableView* grade() const { return grade_; }
    QLineEdit* processo() const { return edProcesso_; }
    QComboBox* modalidade() const { return cbModalidade_; }
    QLineEdit* numero() const { return edNumero_; }

private:
    void carregar();
    void mostrarObjeto();

    TDM& dm_;
    std::vector<LicitacaoEnvio> todas_;
    std::vector<LicitacaoEnvio> linhas_;
    ModeloEnvio* modelo_;
    QTableView* grade_;
    QPlainTextEdit* objeto_;
    QLineEdit* edProcesso_;
    QComboBox* cbModalidade_;
    QLineEdit* edNumero_;
};

} // namespace kavro::licitacoes::ui
