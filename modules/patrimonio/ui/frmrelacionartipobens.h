#pragma once
// "RELAÇÃO DE TIPO DE BEM DO KOLV COM DETALHAMENTO DO TCE": the suite's asset types and the
// court's detailing code of each, edited in the grid and saved together.

#include "modules/patrimonio/relacao_tipobem.h"
#include "modules/patrimonio/tabelas_tce.h"

#include <QDialog>

#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kavro {
class TDM;
}

namespace kavro::patrimonio::ui {

class TFrmRelacionarTipoBens : public QDialog {
    Q_OBJECT
public:
    TFrmRelacionarTipoBens(std::shared_ptr<db::Connection> conexao, const QString& pastaDados,
                           QWidget* parent = nullptr);

    QTableWidget* grade() const { return grade_; }
    QLineEdit* filtroDescricao() const { return descricao_; }
    QSpinBox* filtroDe() const { return de_; }
    QSpinBox* filtroAte() const { return ate_; }
    QSpinBox* filtroCodigo() const { return codigo_; }
    QLabel* rotuloDescricaoTce() const { return descricaoTce_; }
    QPushButton* botaoTransferir() const { return transferir_; }
    // The court code typed in the row of type 'codigo' (kept until saved or discarded).
    void definirCodigoTce(int codigo, std::optional<int> codigoTce);
    bool alterado() const { return !alterados_.empty(); }
    // "&Salvar": true when saved; a refusal is shown and the edits stay.
    bool salvar();
    // Preset by the correction window: the range of detailing codes it accepts.
    void definirFaixa(int de, int ate);
    // The type of the current row (what "&Transferir Tipo" hands back).
    std::optional<TipoBem> tipoAtual() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void recarregar();
    void mostrarDescricao();
    void escolherCodigo();
    void voltar();

    std::shared_ptr<db::Connection> conexao_;
    TabelaDetalhamentoBem detalhamento_;
    std::vector<TipoBem> tipos_;
    std::map<int, std::optional<int>> alterados_;
    bool carregando_ = false;
    QTableWidget* grade_;
    QLineEdit* descricao_;
    QSpinBox *de_, *ate_, *codigo_;
    QLabel* descricaoTce_;
    QPushButton* transferir_;
};

} // namespace kavro::patrimonio::ui
