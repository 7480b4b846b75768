#pragma once
// The registry's search dialog: the whole of `PR_PESSOAAM`, filtered on every change of the
// search text by the chosen field; a double click (or Enter) confirms the row under the
// cursor.

#include "modules/cadastros/pessoaam_registro.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace kavro::cadastros::ui {

class ModeloPessoas;

class TFrmLocPessoaAM : public QDialog {
    Q_OBJECT
public:
    // The fields of the search box, in its order.
    enum Campo { CampoDocumento, CampoNome, CampoEndereco, CampoCep };

    TFrmLocPessoaAM(db::Connection& conexao, QWidget* parent = nullptr);

    // Filters the list as the search box does; an empty text shows every row.
    void pesquisar(Campo campo, const QString& texto);
    // Confirms the row under the cursor (the double click); false with an empty list.
    bool confirmar();
    // "Cancelar": drops the filter and closes without a choice.
    void cancelar();

    std::optional<ChavePessoa> escolhida() const { return escolhida_; }
    int linhasVisiveis() const;

    QComboBox* campo() const { return cbCampo_; }
    QLineEdit* texto() const { return edTexto_; }
    QTableView* grade() const { return grade_; }

protected:
    // Enter chooses the highlighted row wherever the cursor stands (the search box, the
    // field list), as the double click does; only the focused "Cancelar" button cancels.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void filtrar();

    ModeloPessoas* modelo_;
    QSortFilterProxyModel* filtro_;
    QComboBox* cbCampo_;
    QLineEdit* edTexto_;
    QTableView* grade_;
    QPushButton* btCancelar_;
    std::optional<ChavePessoa> escolhida_;
};

} // namespace kavro::cadastros::ui
