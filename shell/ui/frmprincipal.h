#pragma once
// The program's main window: the "SIM-AM" and "SIM-PCA" pages with their navigation bars,
// a background panel and the status bar (client, exercise, version, clock). The windows it
// opens live in libraries above this one, so the program registers their buttons here.

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class QBoxLayout;
class QLabel;
class QToolBox;
class QToolButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace kavro {

class TDM;

class TFrmPrincipalKAVRO : public QMainWindow {
    Q_OBJECT
public:
    using Abrir = std::function<void(QWidget* parent)>;

    explicit TFrmPrincipalKAVRO(TDM& dm, QWidget* parent = nullptr);
    ~TFrmPrincipalKAVRO() override;

    // Attaches 'abrir' to the declared button of the "SIM-AM" bar with this group and caption
    // (ui/navegacao.h; the caption's padding does not matter) and answers it. A button the
    // table does not declare is added at the end of its group, the group made on first use.
    QToolButton* adicionarBotao(const QString& grupo, const QString& legenda, Abrir abrir);
    // The same on the "SIM-PCA" page.
    QToolButton* adicionarBotaoPca(const QString& grupo, const QString& legenda, Abrir abrir);

    // Shows 'janela' as the inner window, maximised over the central area: the background is
    // hidden and the inner window open before (at most one exists) is closed and freed. The
    // main window owns it from now on; closing it frees it and brings the background back.
    void abrirJanelaInterna(QWidget* janela);
    // A button's action that opens an inner window made by 'criar'; a failure while making it
    // (a query the database refuses) is shown by the error presentation and opens nothing.
    Abrir abrirInterna(std::function<QWidget*()> criar);
    QWidget* janelaInterna() const { return interna_; }
    QWidget* fundo() const { return fundo_; }

    // "Sair": closes the inner window when one is open; otherwise asks before ending the
    // program.
    void sair();

    QTabWidget* paginas() const { return paginas_; }
    QToolBox* barraSimAm() const { return barraSimAm_; }
    QLabel* rotuloCliente() const { return cliente_; }
    QLabel* rotuloExercicio() const { return exercicio_; }
    QLabel* rotuloVersao() const { return versao_; }
    QLabel* rotuloRelogio() const { return relogio_; }

    static QString versao();

    // The navigation and the inner window keep 1024 pixels; on a wider main window each side
    // panel takes half of what is beyond, so the two stay centred.
    static constexpr int kLarguraUtil = 1024;
    static int larguraPainelLateral(int larguraJanela);
    QWidget* painelEsquerdo() const { return ladoEsquerdo_; }
    QWidget* painelDireito() const { return ladoDireito_; }
    QWidget* areaCentral() const { return areaCentral_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The side panels for the current width and inner window ('larguraInterna': the minimum
    // width of an inner window about to show).
    void ajustarPaineis(int larguraInterna = 0);
    QToolButton* adicionar(QToolBox* barra, std::map<QString, QVBoxLayout*>& grupos,
                           const QString& grupo, const QString& legenda, Abrir abrir);
    QToolButton* criarBotao(QToolBox* barra, std::map<QString, QVBoxLayout*>& grupos,
                            const QString& grupo, const QString& legenda, Abrir abrir);
    void declararBotoes();
    QWidget* montarPagina(QToolBox*& barra);
    QWidget* montarFundo();
    void preencherStatus();
    void definirTitulo();

    TDM& dm_;
    QTabWidget* paginas_;
    QToolBox* barraSimAm_;
    QToolBox* barraPca_;
    std::map<QString, QVBoxLayout*> gruposSimAm_, gruposPca_;
    // Every button by bar, group and shown caption, with the action it runs.
    struct Botao {
        QToolButton* botao;
        std::shared_ptr<Abrir> abrir;
    };
    std::map<std::pair<QToolBox*, QString>, Botao> botoes_;
    QLabel *cliente_, *exercicio_, *versao_, *relogio_;
    QTimer* timer_;
    QWidget* areaCentral_;
    QVBoxLayout* layoutCentral_;
    QWidget* fundo_;
    QWidget *ladoEsquerdo_, *ladoDireito_;
    QBoxLayout *faixa_, *conteudo_; // the band between the panels, and what it holds
    QPointer<QWidget> interna_;
};

} // namespace kavro
