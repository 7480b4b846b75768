#pragma once
// "  GERENCIAMENTO DE ENVIO DE DADOS PARA O SIM AM.": the sent marks of the six registries
// declared once to the court, one page each, an inner window of the main window. Each page
// holds its own changes until its "&Confirmar" sends them, all or none.

#include "sequencing/envio.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::seq::ui {

class ModeloEnvio;

class TFrmEnvio : public QWidget {
    Q_OBJECT
public:
    explicit TFrmEnvio(TDM& dm, QWidget* parent = nullptr);
    ~TFrmEnvio() override;

    int totalPaginas() const { return static_cast<int>(paginas_.size()); }
    QTabWidget* abas() const { return abas_; }
    QTableView* grade(int pagina) const;
    QLineEdit* filtro(int pagina, int campo) const;
    QCheckBox* marcarTodos(int pagina) const;
    QPushButton* botaoConfirmar(int pagina) const;
    QPushButton* botaoCancelar(int pagina) const;
    QPushButton* botaoFechar(int pagina) const;
    const CdsEnvio& dados(int pagina) const;

    // "&Confirmar" of a page: true when its changes reached the database.
    bool confirmar(int pagina);
    // "Cancela&r": drops the page's changes and reads its rows again.
    void cancelar(int pagina);

private:
    struct Pagina;
    void montar(Pagina& p, QWidget* folha);
    void abrir(Pagina& p);
    void filtrar(Pagina& p);
    void marcar(Pagina& p, bool marcado);
    void clique(Pagina& p, const QModelIndex& indice);
    void paginaMostrada(int indice);

    TDM& dm_;
    QTabWidget* abas_;
    std::vector<std::unique_ptr<Pagina>> paginas_;
    int atual_ = 0;
    bool voltando_ = false;
};

} // namespace kavro::seq::ui
