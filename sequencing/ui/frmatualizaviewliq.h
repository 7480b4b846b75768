#pragma once
// "ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)": entity, month, remittance kind and
// the items to renumber, grouped by module; "&Executar" runs the updater over them. The
// window owns its `TDmAtualiza` and lends it the widgets through `Tela`. Items whose
// routines are not available stay hidden, so that they can never be ticked.

#include "sequencing/atualiza.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace kavro {
class TDM;
}

namespace kavro::ui {
class TFrmAguarde;
}

namespace kavro::seq::ui {

class TelaAtualizacaoWidgets;

class TFrmAtualizaViewliq : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAtualizaViewliq(TDM& dm, QWidget* parent = nullptr);
    ~TFrmAtualizaViewliq() override;

    // "&Executar"; answers how the run ended (nothing when it failed before deciding).
    std::optional<FimExecucao> executar();
    bool executando() const { return executando_; }

    // "Mov. PPA" opens the planning-movement editor given here; without one it stays disabled.
    void setAbrirMovimentosPPA(std::function<void(QWidget* parent)> abrir);

    // The data module; its report printer may be replaced before the window is shown.
    TDmAtualiza& dmAtualiza() { return *dmAtualiza_; }

    // Controls, for the program's own checks.
    QCheckBox* caixa(Item item) const;
    QCheckBox* caixaTransfEstorno() const { return ckTransfEst_; }
    QCheckBox* caixaEstornoEmpenhoBens() const { return ckEstEmpBens_; }
    QGroupBox* grupo(const QString& titulo) const;
    QCheckBox* todos() const { return ckTodos_; }
    QComboBox* entidade() const { return cbEnt_; }
    QComboBox* mes() const { return cbMes_; }
    QRadioButton* remessaMensal() const { return rbMensal_; }
    QRadioButton* remessaAbertura() const { return rbAbertura_; }
    QRadioButton* remessaEncerramento() const { return rbEncerramento_; }
    QLabel* rotuloTrava() const { return lbTravaDiario_; }
    QPlainTextEdit* memo() const { return memo_; }
    QTabWidget* paginas() const { return paginas_; }
    QPushButton* botaoExecutar() const { return btExecutar_; }
    QPushButton* botaoSair() const { return btSair_; }
    QPushButton* botaoAjuda() const { return btAjuda_; }
    QPushButton* botaoMovPPA() const { return btMovPPA_; }
    kavro::ui::TFrmAguarde* aguarde() const { return aguarde_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QWidget* montarPaginaPrincipal();
    QWidget* montarItens();
    void carregarEntidades();
    void entidadeEscolhida();
    void remessaEscolhida(int id);
    void disporGrupos(bool estreita);
    void marcarTodos(bool marcado);
    bool algumaOpcao() const;
    void habilitar(bool sim);

    TDM& dm_;
    kavro::ui::TFrmAguarde* aguarde_;
    std::unique_ptr<TDmAtualiza> dmAtualiza_;
    std::unique_ptr<TelaAtualizacaoWidgets> tela_;
    bool iniciado_ = false;
    bool executando_ = false;

    QTabWidget* paginas_;
    QComboBox *cbEnt_, *cbMes_;
    QButtonGroup* remessas_;
    QRadioButton *rbMensal_, *rbAbertura_, *rbEncerramento_;
    QCheckBox *ckTodos_, *ckTransfEst_, *ckEstEmpBens_;
    QLabel* lbTravaDiario_;
    QPlainTextEdit* memo_;
    QPushButton *btExecutar_, *btSair_, *btAjuda_, *btMovPPA_;
    std::map<Item, QCheckBox*> caixas_;
    std::map<QString, QGroupBox*> grupos_;
    QVBoxLayout* colunas_[5]; // the accounting band, then the columns below it
    std::function<void(QWidget*)> abrirMovimentosPPA_;
};

} // namespace kavro::seq::ui
