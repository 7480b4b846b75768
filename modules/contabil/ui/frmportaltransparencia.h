#pragma once
// "  Dados Portal da Transparência": what the entity publishes on its transparency portal,
// month by month, kept in the XML store for the "DadosPortalTransparencia" file. The table is
// edited in memory and replaces the stored one on "&Salvar".

#include "modules/contabil/portaltransparencia.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace kavro {
class TDM;
}

namespace kavro::contabil::ui {

class TFrmPortalTransparencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPortalTransparencia(TDM& dm, QWidget* parent = nullptr);

    const std::vector<DadoPortal>& linhas() const { return linhas_; }
    bool editando() const { return editando_ >= 0 || incluindo_; }
    void selecionar(int linha);
    void incluir();
    void alterar();
    void excluir();
    // Refuses (with a warning) a row that is not complete; true once stored.
    bool salvar();
    void cancelar();
    void sair();

    // The "Cadastro" page's fields.
    QComboBox& entidade() const { return *entidade_; }
    QLineEdit& ano() const { return *ano_; }
    QComboBox& mes() const { return *mes_; }
    QComboBox& publica() const { return *publica_; }
    QLineEdit& link() const { return *link_; }

protected:
    void reject() override { sair(); }

private:
    void carregar();
    void mostrarGrade();
    void mostrarCampos(const DadoPortal& linha);
    bool gravarArmazem();

    TDM& dm_;
    int contextoDb_;
    std::vector<DadoPortal> linhas_;
    int atual_ = -1;
    int editando_ = -1;
    bool incluindo_ = false;
    QTabWidget* paginas_;
    QTableWidget* grade_;
    QComboBox* entidade_;
    QLineEdit* ano_;
    QComboBox* mes_;
    QComboBox* publica_;
    QLineEdit* link_;
};

} // namespace kavro::contabil::ui
