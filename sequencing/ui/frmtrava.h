#pragma once
// `TFrmTrava` ("Trava Atualização de Sequências"): every entity with its month lock; the
// user picks the month up to which an entity is closed. Moving a lock forward is confirmed;
// moving it back or taking it away needs the release key.

#include "shell/db/datetime.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::seq::ui {

class ModeloTravas;

class TFrmTrava : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTrava(TDM& dm, QWidget* parent = nullptr);

    // Reloads the entities from the database, keeping the current row when it is still there.
    void carregar();
    // "&Salvar".
    void salvar();

    QTableView* grade() const { return grade_; }
    QComboBox* mesTrava() const { return cbMes_; }
    QLabel* rotuloTrava() const { return lbTrava_; }
    QPushButton* botaoSalvar() const { return btSalvar_; }
    QPushButton* botaoFechar() const { return btFechar_; }
    ModeloTravas& modelo() const { return *modelo_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void linhaEscolhida();
    int linhaAtual() const;
    bool liberarComChave(int desafio);

    TDM& dm_;
    ModeloTravas* modelo_;
    QTableView* grade_;
    QComboBox* cbMes_;
    QLabel* lbTrava_;
    QPushButton *btSalvar_, *btFechar_;
};

} // namespace kavro::seq::ui
