#pragma once
// "Acerto dos Dados do Parecer das Licitações": the legal opinions of a year's two-month period
// (and of one process, when given). Sequence, document and document type are corrected in the
// grid and kept pending, across searches, until "&Salvar" writes them all in one transaction;
// a refused save keeps them pending. "&Voltar" drops them.

#include "modules/licitacoes/pareceres.h"

#include <QDialog>

#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::licitacoes::ui {

class ModeloPareceres;

class TFrmCorrigirParecerLicitacao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCorrigirParecerLicitacao(TDM& dm, QWidget* parent = nullptr);
    ~TFrmCorrigirParecerLicitacao() override;

    enum Coluna {
        Sequencial,
        Documento,
        TipoDoc,
        Responsavel,
        Modalidade,
        Ano,
        Processo,
        DataEdital,
        DataRealizacao
    };

    QSpinBox* ano() const { return spAno_; }
    QComboBox* bimestre() const { return cbBimestre_; }
    QLineEdit* processo() const { return edProcesso_; }
    QTableView* grade() const { return grade_; }
    QLabel* contagem() const { return lbContagem_; }
    QLabel* ajuda() const { return lbAjuda_; }

    void pesquisar();
    // "Apagar Campo": empties the current cell when it is one of the corrected columns.
    void apagarCampo();
    // "&Salvar": true when the pending corrections were written (or there were none).
    bool salvar();
    // "&Voltar": drops the pending corrections and closes.
    void voltar();
    bool pendente() const { return !pendentes_.empty(); }

private:
    friend class ModeloPareceres;
    const ParecerLicitacao& atual(int linha) const;
    bool corrigir(int linha, int coluna, const QString& valor);
    void mostrarAjuda();

    TDM& dm_;
    std::vector<ParecerLicitacao> linhas_;
    std::map<int, ParecerLicitacao> pendentes_; // by PK_PARECERLIC
    ModeloPareceres* modelo_;
    QSpinBox* spAno_;
    QComboBox* cbBimestre_;
    QLineEdit* edProcesso_;
    QTableView* grade_;
    QLabel* lbContagem_;
    QLabel* lbAjuda_;
};

} // namespace kavro::licitacoes::ui
