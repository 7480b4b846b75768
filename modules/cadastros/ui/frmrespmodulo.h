/*
 * Declares a dialog that lists, filters and edits the responsibles. Its user actions are public
 * methods and its input widgets are reachable through accessors, so code outside the class can
 * drive it as a user would. The rows are held as two vectors next to a pair of edit flags, and the
 * private methods work on that shared state.
 */
#pragma once
// "  RESPONSÁVEIS PELOS MÓDULOS": who answers for each of the court's reporting modules
// (`PR_RESPONSAVELMODULO`), a modal window: the modules, the responsibles of the module chosen
// (filtered in memory by entity and name) and an edit panel.

#include "modules/cadastros/pesquisas.h"
#include "modules/cadastros/responsavelmodulo_cadastro.h"
#include "modules/cadastros/ui/cadastro_comum.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

class TFrmRespModulo : public QDialog {
    Q_OBJECT
public:
    using Escolher = std::function<std::optional<Escolha>(QWidget*)>;
    // The dialog stores dm as a reference, so the TDM must outlive it.
    explicit TFrmRespModulo(TDM& dm, QWidget* parent = nullptr);
    // The supplier gets a parent widget and returns an empty optional when there is no choice to
    // deliver.
    void definirPesquisa(Escolher fornecedor);

    void inserir();
    bool alterar();
    bool confirmar();
    void cancelar();
    bool excluir();
    void fechar();
    void sairResponsavel();
    bool sairCodigo();
    void pesquisarResponsavel();

    bool editando() const { return editando_; }
    // The rows shown, after the module and the search fields.
    const std::vector<DadosResponsavelModulo>& mostrados() const { return mostrados_; }
    void selecionar(int linha);

    QListWidget* modulos() const { return lsModulos_; }
    QLineEdit* buscaEntidade() const { return edBuscaEntidade_; }
    QLineEdit* buscaNome() const { return edBuscaNome_; }
    QLineEdit* codigo() const { return edCodigo_; }
    QLineEdit* entidade() const { return edEntidade_; }
    QLineEdit* responsavel() const { return edResponsavel_; }
    QLabel* nomeResponsavel() const { return lbNome_; }
    QComboBox* tipo() const { return cbTipo_; }
    QLineEdit* dataInicio() const { return edDtIni_; }
    QLineEdit* dataBaixa() const { return edDtBaixa_; }
    QLineEdit* motivo() const { return edMotivo_; }

protected:
    // Qt routes Escape, and by default the closing of a visible dialog, through reject(), so
    // overriding it covers those exits as well as explicit calls.
    void reject() override;

private:
    void carregar(std::optional<int> entidade, std::optional<int> codigoAMostrar);
    void filtrar();
    void mostrar(int indice);
    void modoEdicao(bool sim);
    DadosResponsavelModulo doFormulario() const;
    const DadosResponsavelModulo* lido() const;
    void focar(CampoResponsavel campo);

    TDM& dm_;
    Escolher escolherFornecedor_;
    // mostrados() hands out a reference to the second vector, so callers see it change whenever
    // the rows are filtered again.
    std::vector<DadosResponsavelModulo> todos_, mostrados_;
    bool editando_ = false;
    bool novo_ = false;

    // These widget pointers have no initialiser here, so the constructor has to set them before an
    // accessor is used.
    QListWidget* lsModulos_;
    QTableWidget* grade_;
    QLabel* lbNome_;
    QLineEdit *edBuscaEntidade_, *edBuscaNome_, *edCodigo_, *edEntidade_, *edResponsavel_,
        *edDtIni_, *edDtBaixa_, *edMotivo_;
    QComboBox* cbTipo_;
    BarrasCadastro barras_{};
    QPushButton* btResponsavel_;
};

} // namespace kavro::cadastros::ui
