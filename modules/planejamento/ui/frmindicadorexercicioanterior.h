#pragma once
// "  Cadastro de  Indicadores de Exercícios Anteriores": the local file of the indicators of
// earlier exercises (kept for the 2013 opening remittance), edited in a grid. F4 picks the
// indicator type with its nature, F5 the millennium goal, F6 the public target, F7 the unit.

#include "modules/planejamento/indicadores_anteriores.h"

#include <QDialog>

#include <vector>

class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloSimples;

class TFrmIndicadorExercicioAnterior : public QDialog {
    Q_OBJECT
public:
    // 'pastaDados': the exercise's data folder, where the file lives.
    explicit TFrmIndicadorExercicioAnterior(const QString& pastaDados, QWidget* parent = nullptr);
    ~TFrmIndicadorExercicioAnterior() override;

    const QString& arquivo() const { return arquivo_; }
    const std::vector<IndicadorAnterior>& linhas() const { return linhas_; }
    bool editando() const { return editando_; }
    void inserir();
    // Types in a cell, as the grid's editor does; false for a value of the wrong kind.
    bool definir(int linha, int coluna, const QString& texto);
    void selecionar(int linha, int coluna = 0);
    // Delete: asks, then removes the current row.
    void excluir();
    // F4, F5, F6, F7 on the current row: opens the chooser; its code (F4: type and nature)
    // goes into the row, nothing when it is closed.
    void escolherCodigo(int tecla);
    // "&Salvar": replaces the file; whether it was written.
    bool salvar();
    // "Cancela&r": while editing, asks and reads the file again; whether the edits are gone.
    bool cancelar();
    // "Sair (Esc)": "Cancela&r", then closes when nothing is being edited.
    void sair();
    void reject() override;
    // The help report's lines.
    static QStringList textoAjuda();

    QTableView* grade() const { return grade_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void carregar();

    QString arquivo_;
    std::vector<IndicadorAnterior> linhas_;
    bool editando_ = false;
    ModeloSimples* modelo_;
    QTableView* grade_;
};

} // namespace kavro::planejamento::ui
