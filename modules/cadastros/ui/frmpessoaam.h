#pragma once
// The person registry window (an inner window of the main window): the tab "Cadastro de
// Pessoas" browses and edits `PR_PESSOAAM` by hand; the tab "Opções de Importação" loads the
// candidates of one of the suite's sources, lets the user choose them and imports them. The
// core does every change in one transaction; the window shows and asks.

#include "modules/cadastros/pessoaam_importacao.h"
#include "modules/cadastros/pessoaam_registro.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

class ModeloCandidatos;
class ModeloPessoas;

class TFrmPessoaAM : public QWidget {
    Q_OBJECT
public:
    // Answers the key chosen in the search dialog (or nothing); the window opens
    // `TFrmLocPessoaAM` modally unless another chooser is given.
    using Localizador = std::function<std::optional<ChavePessoa>(QWidget* parent)>;

    explicit TFrmPessoaAM(TDM& dm, QWidget* parent = nullptr);
    ~TFrmPessoaAM() override;

    void setLocalizador(Localizador localizador) { localizador_ = std::move(localizador); }

    // --- tab "Cadastro de Pessoas"
    void inserir();
    void alterar();
    // "Confirmar": every blank field gets its own message; false leaves the row in edit.
    bool confirmar();
    void cancelar();
    void excluir();
    void localizar();
    bool editando() const { return editando_; }
    // Moves the grid to a key; false when the registry does not hold it.
    bool posicionar(const ChavePessoa& chave);
    const PessoaAM* atual() const;

    // --- tab "Opções de Importação"
    // A click on the radio group: loads the candidates of the source at 'indice'.
    void escolherOrigem(int indice);
    // A click on the "Importar" cell of a grid row.
    void alternarImportar(int linha);
    void marcarTodos(bool marcar);
    void limparFiltro();
    void importar();
    const ImportacaoPessoas& importacao() const { return *importacao_; }

    // Controls, for the program's own checks.
    QTabWidget* abas() const { return abas_; }
    QTableView* grade() const { return grade_; }
    QComboBox* tipoDocumento() const { return cbTipo_; }
    QLineEdit* documento() const { return edDoc_; }
    QLineEdit* nome() const { return edNome_; }
    QLineEdit* endereco() const { return edEndereco_; }
    QLineEdit* uf() const { return edUf_; }
    QLineEdit* cep() const { return edCep_; }
    QComboBox* municipio() const { return cbMunicipio_; }
    QCheckBox* origemFolha() const { return ckFolha_; }
    QCheckBox* geradoTce() const { return ckGerado_; }
    QCheckBox* excluidoSimAm() const { return ckExcluido_; }
    QLineEdit* dataGerado() const { return edDataGerado_; }
    QPushButton* botaoInserir() const { return btInserir_; }
    QPushButton* botaoAlterar() const { return btAlterar_; }
    QPushButton* botaoExcluir() const { return btExcluir_; }
    QPushButton* botaoConfirmar() const { return btConfirmar_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }
    QPushButton* botaoLocalizar() const { return btLocalizar_; }
    QTableView* gradeCandidatos() const { return gradeCandidatos_; }
    QLineEdit* filtroDocumento() const { return edFiltroDoc_; }
    QLineEdit* filtroNome() const { return edFiltroNome_; }
    QCheckBox* caixaMarcarTodos() const { return ckTodos_; }
    QPushButton* botaoImportar() const { return btImportar_; }
    QAbstractButton* origem(int indice) const;

protected:
    // Enter and Down move to the next data control, Up to the previous one.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* montarCadastro();
    QWidget* montarImportacao();
    void recarregar(const std::optional<ChavePessoa>& posicionarEm = std::nullopt);
    void mostrarAtual();
    void mostrar(const PessoaAM& p);
    PessoaAM lerCampos() const;
    void carregarMunicipios(const std::string& uf, std::optional<int> ibge);
    void modoEdicao(bool editar);
    void Desabilita_SIMAM();
    void filtrarCandidatos();
    void fecharCandidatos();
    void depoisDeGravar();
    void mostrarFalha(const ResultadoGravacao& r, const QString& titulo);

    TDM& dm_;
    std::shared_ptr<db::Connection> conexao_;
    std::unique_ptr<ImportacaoPessoas> importacao_;
    Localizador localizador_;
    bool editando_ = false;
    bool novo_ = false;
    std::optional<ChavePessoa> original_;
    PessoaAM emEdicao_; // the sent marks of the row being edited, shown read-only

    QTabWidget* abas_;
    ModeloPessoas* modelo_;
    QSortFilterProxyModel* ordenado_;
    QTableView* grade_;
    QComboBox* cbTipo_;
    QLineEdit *edDoc_, *edNome_, *edEndereco_, *edUf_, *edCep_, *edDataGerado_;
    QComboBox* cbMunicipio_;
    QCheckBox *ckFolha_, *ckGerado_, *ckExcluido_;
    QPushButton *btInserir_, *btAlterar_, *btExcluir_, *btConfirmar_, *btCancelar_, *btLocalizar_,
        *btFechar_;

    ModeloCandidatos* modeloCandidatos_;
    QTableView* gradeCandidatos_;
    QButtonGroup* origens_;
    QLineEdit *edFiltroDoc_, *edFiltroNome_;
    QPushButton *btLimpar_, *btImportar_;
    QCheckBox* ckTodos_;
};

} // namespace kavro::cadastros::ui
