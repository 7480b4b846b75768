#pragma once
// `TFrmSeqGerencia` ("GERENCIADOR DE SEQUÊNCIAS DO SIM AM."): the sequence register by entity
// and tag, brought up to date when the window opens, with the user's corrections of a
// month's last number.

#include <QDialog>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::seq {
class TDmSeqGerencia;
}

namespace kavro::seq::ui {

class ModeloSeqGerencia;

class TFrmSeqGerencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSeqGerencia(TDM& dm, QWidget* parent = nullptr);
    ~TFrmSeqGerencia() override;

    // Opening the manager (done once, when the window is first shown): entities, the client's
    // entity and its lock, the opening pass of "Atualizar Dados", then "Pesquisar".
    void abrir();
    // "&Atualizar Dados": the selected tag's months (pending corrections are saved first).
    void atualizarDados();
    // "Pesquisar": the register filtered by the selected entity and tag.
    void pesquisar();
    void salvar();
    // "Cancela&r": drops the corrections not saved.
    void cancelar();

    QComboBox* entidade() const { return cbEntidade_; }
    QComboBox* tabela() const { return cbTabela_; }
    QLabel* rotuloTrava() const { return lbTrava_; }
    QTableView* grade() const { return grade_; }
    ModeloSeqGerencia& modelo() const { return *modelo_; }
    QPushButton* botaoAtualizar() const { return btAtualizar_; }
    QPushButton* botaoSalvar() const { return btSalvar_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }
    QPushButton* botaoExcluir() const { return btExcluir_; }
    QPushButton* botaoFechar() const { return btFechar_; }
    TDmSeqGerencia* dados() const { return g_.get(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void entidadeEscolhida();
    void preencherTrava();
    bool gravarCorrecoes();
    std::string idpessoaEscolhido() const;
    std::string tabelaEscolhida() const;

    TDM& dm_;
    std::unique_ptr<TDmSeqGerencia> g_;
    bool aberto_ = false;
    ModeloSeqGerencia* modelo_;
    QSortFilterProxyModel* ordenado_;
    QComboBox *cbEntidade_, *cbTabela_;
    QLabel* lbTrava_;
    QTableView* grade_;
    QPushButton *btAtualizar_, *btSalvar_, *btCancelar_, *btExcluir_, *btFechar_;
};

} // namespace kavro::seq::ui
