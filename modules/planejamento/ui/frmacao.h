#pragma once
// "  ALTERAÇÃO DE AÇÕES": per plan action the month in which it is reported again, the
// movement type (F2 shows the court's types) and the act of the miscellaneous laws (a double
// click on a law of the list beside). A row's changes reach the database when the row is
// posted: leaving it, or picking a movement type.

#include "modules/planejamento/ajuste_acoes.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QListWidget;
class QTableView;
class QWidget;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloSimples;

class TFrmAcao : public QDialog {
    Q_OBJECT
public:
    enum Coluna {
        EnvioMes,
        TipoMov,
        CodLeiDiversa,
        Codigo,
        Programa,
        Funcao,
        SubFuncao,
        Natureza,
        Nome
    };

    explicit TFrmAcao(TDM& dm, QWidget* parent = nullptr);
    ~TFrmAcao() override;

    // The rows the filter shows.
    int linhas() const { return static_cast<int>(visiveis_.size()); }
    const AcaoAjuste& acao(int linha) const;
    void selecionar(int linha);
    // Types in a changeable cell of the current row, as the grid's editor does.
    bool definir(int linha, Coluna coluna, const QString& valor);
    // A double click on a law: its code in the current row, not yet posted.
    void escolherLei(int linhaLei);
    int leis() const { return static_cast<int>(leis_.size()); }
    // F2, and a double click on a movement type (1 to 4): the type in the current row, posted.
    void mostrarTipos();
    bool escolherTipoMovimento(int linhaTipo);
    // Posts the current row when it changed: whether nothing failed. A refusal keeps the
    // typed values in the row, says why and how many rows were not saved.
    bool postar();
    // "Cancela&r": clears the filter and reads the actions again.
    void cancelar();

    QLineEdit* filtroPrograma() const { return filtros_[0]; }
    QLineEdit* filtroNome() const { return filtros_[1]; }
    QLineEdit* filtroFuncao() const { return filtros_[2]; }
    QLineEdit* filtroSubFuncao() const { return filtros_[3]; }
    QWidget* painelTipos() const { return painelTipos_; }
    QTableView* grade() const { return grade_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void done(int r) override;

private:
    void carregar();
    void filtrar();
    AcaoAjuste& linha(int l) { return acoes_[visiveis_[std::size_t(l)]]; }
    int atual() const;

    TDM& dm_;
    std::vector<AcaoAjuste> acoes_;
    std::vector<std::size_t> visiveis_;
    std::vector<LeiDiversa> leis_;
    int pendente_ = -1; // the index in acoes_ of the row changed and not posted
    ModeloSimples* modelo_;
    QTableView* grade_;
    QTableView* gradeLeis_;
    QLineEdit* filtros_[4];
    QWidget* painelTipos_;
    QListWidget* tipos_;
};

} // namespace kavro::planejamento::ui
