#pragma once
// The monthly generator window: entity, month, remittance kind, package type, file
// selection, output folder, the run with its progress and the result grid. It owns the
// generation engine for as long as it lives.

#include "engine/catalogo.h"
#include "engine/tdmgerar.h"
#include "shell/progresssink.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace kavro {
class TDM;
}

namespace kavro::ui {
class TFrmAguarde;
}

namespace kavro::engine::ui {

class ModeloArquivos;

class TFrmGeraArquivos : public QDialog, private ProgressSink {
    Q_OBJECT
public:
    explicit TFrmGeraArquivos(TDM& dm, QWidget* parent = nullptr);
    // With the layouts of a registry of the caller's (tests).
    TFrmGeraArquivos(TDM& dm, const RegistroLayouts& layouts, QWidget* parent = nullptr);
    ~TFrmGeraArquivos() override;

    // Opens a module's error log ("ERROLOG_CAD.XML") from the log menu; the program wires the
    // viewer here. Without it the menu's entries stay disabled.
    void setAbrirLog(std::function<void(QWidget* parent, const std::string& logErro)> abrir);

    // Opens the window that marks the tenders of a re-send ("&Licitações"); the program wires
    // it here. Without it the button stays disabled.
    void setAbrirLicitacoes(std::function<void(QWidget* parent)> abrir);

    // The run behind "&Gerar Arquivos".
    void gerarArquivos();
    // "Cancela&r": stops a run, or closes the window when none is active.
    void cancelar();
    // "&Validar": the pre-upload check of the folder the last run wrote.
    void validarArquivos();
    bool executando() const { return executando_; }

    // Controls, for the program's own checks and the screenshots.
    QCheckBox* caixa(std::string_view arquivo) const;
    QCheckBox* caixaGrupo(int tag) const;
    QComboBox* entidade() const { return cbEnt_; }
    QComboBox* mes() const { return cbMes_; }
    QComboBox* tipoPacote() const { return cbPacote_; }
    QRadioButton* remessaMensal() const { return rbMensal_; }
    QRadioButton* remessaAbertura() const { return rbAbertura_; }
    QRadioButton* remessaEncerramento() const { return rbEncerramento_; }
    QCheckBox* pastasAutomaticas() const { return ckPastaAuto_; }
    QCheckBox* marcarTodos() const { return ckTodos_; }
    QLineEdit* pasta() const { return edPasta_; }
    QLineEdit* pesquisa() const { return edPesquisa_; }
    QLabel* ocorrencias() const { return lbOcorrencias_; }
    QTableView* grade() const { return grade_; }
    QToolButton* botaoLog() const { return btLog_; }
    QPushButton* botaoGerar() const { return btGerar_; }
    QPushButton* botaoLicitacoes() const { return btLicitacoes_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }
    QPushButton* botaoValidar() const { return btValidar_; }
    QStackedWidget* paginas() const { return paginas_; }
    TDmGerar& gerador() { return *g_; }
    int caixasMarcadas() const; // checked file boxes, hidden ones included

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // ProgressSink: the engine reports here; the progress window shows it.
    void criar(const QString& modulo, const QString& titulo) override;
    void total(long long rows) override;
    void inc() override;
    void zerar() override;
    void destruir() override;
    void processEvents() override;

    QWidget* montarPaginaGerador();
    QWidget* montarPaginaSelecao();
    QWidget* montarSelecao();
    void carregarEntidades();
    void carregarConfiguracoes();
    void salvarConfiguracoes();
    int empresaEscolhida() const;
    int tipoEntidade() const;
    void atualizarPasta();
    void escolherPasta();

    void remessaEscolhida(int id);
    void aplicarMensal();
    void aplicarPreset(catalogo::TipoRemessa tipo);
    void pacoteEscolhido(int indice);
    void marcarGrupo(int tag, bool marcado);
    void marcarTodas(bool marcado);
    void pesquisar(const QString& texto);
    void montarMenuLog();
    void habilitarSelecao(bool sim);

    TDM& dm_;
    std::unique_ptr<TDmGerar> g_;
    kavro::ui::TFrmAguarde* aguarde_;
    ModeloArquivos* modelo_;
    QSortFilterProxyModel* ordenado_;
    bool iniciado_ = false;
    bool executando_ = false;

    QStackedWidget* paginas_;
    QWidget* painelSelecao_;
    QButtonGroup* remessas_;
    QRadioButton *rbMensal_, *rbAbertura_, *rbEncerramento_;
    QComboBox *cbEnt_, *cbMes_, *cbPacote_;
    QCheckBox *ckPastaAuto_, *ckTodos_;
    QLineEdit *edPasta_, *edPesquisa_;
    QLabel* lbOcorrencias_;
    QPushButton *btPasta_, *btGerar_, *btCancelar_, *btSelecionar_, *btLicitacoes_, *btValidar_;
    QToolButton* btLog_;
    QTableView* grade_;
    QPlainTextEdit* sql_;
    std::map<std::string, QCheckBox*, std::less<>> caixas_;
    std::map<int, QCheckBox*> grupos_;
    std::function<void(QWidget*, const std::string&)> abrirLog_;
    std::function<void(QWidget*)> abrirLicitacoes_;
};

} // namespace kavro::engine::ui
