#pragma once
// "  Movimento de Programas/Metas/Ações": the movement tables of the plan as the sequence
// updater left them, one at a time, for the clerk to correct (chiefly their sequence numbers)
// and save in one transaction. Opened from the updater's "Mov. PPA".

#include "modules/planejamento/movimentos_ppa.h"

#include <QDialog>

class QRadioButton;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloSimples;

class TFrmMovimentosPPA : public QDialog {
    Q_OBJECT
public:
    explicit TFrmMovimentosPPA(TDM& dm, QWidget* parent = nullptr);
    ~TFrmMovimentosPPA() override;

    // The option of " Opções de Arquivos", which loads its table.
    void escolher(TabelaMovimentoPpa tabela);
    // "&Carregar Dados".
    void carregar();
    const MovimentosPpa& dados() const { return dados_; }
    // Types in a cell, as the grid's editor does.
    bool definir(int linha, int coluna, const QString& texto);
    // "&Salvar": whether the changes reached the database. The list closes after a save; a
    // refusal is rolled back and keeps the list with what was typed.
    bool salvar();
    // "Cancela&r": closes the list.
    void cancelar();

    QTableView* grade() const { return grade_; }

private:
    TDM& dm_;
    MovimentosPpa dados_;
    ModeloSimples* modelo_ = nullptr;
    QTableView* grade_;
    QRadioButton* opcoes_[3];
};

} // namespace kavro::planejamento::ui
