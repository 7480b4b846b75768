#pragma once
// "CADASTRO DE LEIS E ATOS": the registry of acts with its search, the two marks of each act,
// the refresh from the suite's tables ("Atualizar Dados") and the publications of the current
// act in the official bodies.

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::cadastros {
class RegistroLeiAto;
}

namespace kavro::cadastros::ui {

class ModeloLeiAto;
class ModeloPublicacoes;

class TFrmLeiAto : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLeiAto(TDM& dm, QWidget* parent = nullptr);
    ~TFrmLeiAto() override;

    // "Atualizar Dados": the act and publication refresh, then the filter lists.
    bool atualizarDados();
    void pesquisar();
    // "Marcar/Desmarcar Todos (Enviado TCE)" after the box changed.
    void marcarDesmarcarTodos(bool marcado);
    // Saves the pending rows of both grids in one transaction; true when saved.
    bool confirmar();
    void cancelar();
    // Deletes the current act and its publications after the question.
    bool excluir();
    // The publication grid's buttons; removing a stored publication is applied at once.
    void incluirPublicacao();
    bool excluirPublicacao();

    QTableView* grade() const { return grade_; }
    QTableView* gradePublicacoes() const { return gradePub_; }
    ModeloLeiAto& modelo() const { return *modelo_; }
    ModeloPublicacoes& publicacoes() const { return *publicacoes_; }
    QComboBox* tipo() const { return cbTipo_; }
    QComboBox* escopo() const { return cbEscopo_; }
    QComboBox* cadastro() const { return cbCadastro_; }
    QLineEdit* kolvCodigo() const { return edCodigo_; }
    QLineEdit* kolvLeiAto() const { return edLeiAto_; }
    QCheckBox* marcarTodos() const { return ckTodos_; }
    // Makes the act with that code the current row, when it is shown.
    void selecionarAto(int codigo);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void recarregar();
    void atualizarCombos(const RegistroLeiAto& registro);
    void atoAtual();
    void cliqueNaGrade(const QModelIndex& indice);

    TDM& dm_;
    bool aberto_ = false;
    ModeloLeiAto* modelo_;
    ModeloPublicacoes* publicacoes_;
    QSortFilterProxyModel* ordenado_;
    QTableView *grade_, *gradePub_;
    QComboBox *cbTipo_, *cbEscopo_, *cbCadastro_;
    QLineEdit *edCodigo_, *edLeiAto_;
    QCheckBox* ckTodos_;
};

} // namespace kavro::cadastros::ui
