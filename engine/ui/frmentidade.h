#pragma once
// "Configurações da Entidade": the entities' address, court code and responsibles, page by
// page over the entity chosen in the grid below, an inner window of the main window. Edits
// are cached until "Confirmar" sends them all in one transaction.

#include "engine/entidade_cadastro.h"

#include <QWidget>

#include <map>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::engine::ui {

class TFrmEntidade : public QWidget {
    Q_OBJECT
public:
    explicit TFrmEntidade(TDM& dm, QWidget* parent = nullptr);

    void alterar();
    // True when the cache reached the database.
    bool confirmar();
    // "Cancelar" while editing, "Fechar" while browsing.
    void cancelar();
    // Leaving a field: a CPF that fails its check is reported; the clerk may still move on.
    void sairCampo(QLineEdit* campo);

    bool editando() const { return editando_; }
    int atual() const { return atual_; }
    void selecionar(int linha);
    const CdsEntidade& dados() const { return cds_; }

    // The field of a column ("EMPRESA", "NOME" or one of colunasEntidade()).
    QLineEdit* campo(const QString& coluna) const;
    QTabWidget* paginas() const { return paginas_; }
    QTableView* grade() const { return grade_; }
    QPushButton* botaoAlterar() const { return btAlterar_; }
    QPushButton* botaoConfirmar() const { return btConfirmar_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrir();
    void mostrar(int linha);
    void modoEdicao(bool sim);

    TDM& dm_;
    CdsEntidade cds_;
    int atual_ = -1;
    bool editando_ = false;
    std::map<QString, QLineEdit*> campos_;
    QTabWidget* paginas_;
    QTableView* grade_;
    QPushButton *btAlterar_, *btConfirmar_, *btCancelar_;
    class ModeloEntidades* modelo_;
};

} // namespace kavro::engine::ui
