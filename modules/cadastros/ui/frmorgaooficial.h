#pragma once
// "  ÓRGÃO OFICIAL": the entities' official bodies (`PR_ORGAOOFICIAL`), an inner window of
// the main window: a read-only list of every body and an edit panel over the current one.

#include "modules/cadastros/orgaooficial_cadastro.h"
#include "modules/cadastros/pesquisas.h"
#include "modules/cadastros/ui/cadastro_comum.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

class TFrmOrgaoOficial : public QWidget {
    Q_OBJECT
public:
    using Escolher = std::function<std::optional<Escolha>(QWidget*)>;
    explicit TFrmOrgaoOficial(TDM& dm, QWidget* parent = nullptr);
    // The supplier and tender pickers (tests answer for the clerk).
    void definirPesquisas(Escolher fornecedor, Escolher licitacao);

    void inserir();
    bool alterar();
    bool confirmar();
    void cancelar();
    bool excluir();
    void fechar();
    // Leaving "Fornecedor" and "Nº Proc. Licitatório".
    void sairFornecedor();
    bool sairProcesso();
    void pesquisarFornecedor();
    void pesquisarLicitacao();

    bool editando() const { return editando_; }
    const std::vector<DadosOrgaoOficial>& orgaos() const { return orgaos_; }
    int atual() const;
    void selecionar(int linha);

    QLineEdit* entidade() const { return edEntidade_; }
    QLineEdit* fornecedor() const { return edFornecedor_; }
    QLabel* nomeFornecedor() const { return lbNome_; }
    QLineEdit* processo() const { return edProcesso_; }
    QComboBox* tipo() const { return cbTipo_; }
    QLineEdit* dataInicio() const { return edDtIni_; }
    QLineEdit* numeroLei() const { return edLei_; }
    QLineEdit* dataLei() const { return edDtLei_; }
    QLineEdit* anoLei() const { return edAnoLei_; }
    QLineEdit* observacao() const { return edObs_; }
    QTableWidget* grade() const { return grade_; }

private:
    void carregar(int codigoAMostrar);
    void mostrar(int indice);
    void modoEdicao(bool sim);
    DadosOrgaoOficial doFormulario() const;

    TDM& dm_;
    Escolher escolherFornecedor_, escolherLicitacao_;
    std::vector<DadosOrgaoOficial> orgaos_;
    bool editando_ = false;
    bool novo_ = false;
    std::optional<int> numlic_; // the tender chosen; a typed process number does not change it

    QLabel *lbCodigo_, *lbNome_;
    QLineEdit *edEntidade_, *edFornecedor_, *edProcesso_, *edDtIni_, *edLei_, *edDtLei_, *edAnoLei_,
        *edObs_;
    QComboBox* cbTipo_;
    BarrasCadastro barras_{};
    QPushButton *btFornecedor_, *btLicitacao_;
    QTableWidget* grade_;
};

} // namespace kavro::cadastros::ui
