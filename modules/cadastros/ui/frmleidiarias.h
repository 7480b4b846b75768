#pragma once
// "Cadastro de Lei de Diárias": the daily-allowance laws of the local file
// "LeiDiarias2013.xml", which the act refresh reads under the tag "KAVRO_DIARIAS".

#include <QDialog>

class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

class ModeloLeiDiarias;

class TFrmLeiDiarias : public QDialog {
    Q_OBJECT
public:
    // 'pastaDados' holds the file; it is created empty when missing.
    explicit TFrmLeiDiarias(const QString& pastaDados, QWidget* parent = nullptr);

    // "Salvar": rewrites the file unless a row is refused; true when saved.
    bool salvar();
    // "Cancelar": asks when there are pending edits, then reads the file again.
    void cancelar();
    // The Delete key on the grid: asks, then removes the current row.
    bool excluir();
    // "Sair (Esc)": closes when nothing is pending, or when the user gives the edits up.
    void sair();
    int incluir();

    QTableView* grade() const { return grade_; }
    ModeloLeiDiarias& modelo() const { return *modelo_; }
    QString arquivo() const { return arquivo_; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    bool abrir();

    QString arquivo_;
    bool aberto_ = false;
    ModeloLeiDiarias* modelo_;
    QTableView* grade_;
};

} // namespace kavro::cadastros::ui
