#pragma once
// "SIM-AM - MOVIMENTO DIÁRIO": the daily generator window (`TFrmEmpenhosWeb`): the entity, the
// range of days, the folder, the package type and the three daily tender files; the run is
// the daily engine's (`TDmEmpenhosWeb`).

#include "modules/licitacoes/tdmempenhosweb.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace kavro {
class TDM;
}
namespace kavro::ui {
class TFrmAguarde;
}

namespace kavro::licitacoes::ui {

class TFrmEmpenhosWeb : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEmpenhosWeb(TDM& dm, QWidget* parent = nullptr);
    ~TFrmEmpenhosWeb() override;

    // "&Gerar Arquivos" (`_Gerar` with the window's values); answers whether the run went to its
    // end (refusals and failures are shown).
    bool gerar();
    // A module box checks or clears its files (`_Marcar_Licitacoes`).
    void marcarLicitacoes(bool marcar);
    const ResultadoDiario& resultado() const { return resultado_; }

    QComboBox* entidade() const { return cbEnt_; }
    QDateEdit* dataInicial() const { return dtIni_; }
    QDateEdit* dataFinal() const { return dtFim_; }
    QLineEdit* pasta() const { return edPasta_; }
    QComboBox* tipoPacote() const { return cbPacote_; }
    QCheckBox* caixa(int i) const { return caixas_[i]; }
    QStackedWidget* paginas() const { return paginas_; }
    QLabel* situacao() const { return lbSituacao_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* montarPaginaGerador();
    QWidget* montarPaginaSelecao();

    TDM& dm_;
    kavro::ui::TFrmAguarde* aguarde_;
    std::unique_ptr<TDmEmpenhosWeb> g_;
    ResultadoDiario resultado_;
    QStackedWidget* paginas_;
    QComboBox* cbEnt_;
    QDateEdit *dtIni_, *dtFim_;
    QLineEdit* edPasta_;
    QComboBox* cbPacote_;
    QCheckBox* ckModulo_;
    QCheckBox* caixas_[3];
    QLabel* lbSituacao_;
    QPlainTextEdit* sql_;
};

} // namespace kavro::licitacoes::ui
