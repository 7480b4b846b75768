#pragma once
// "  APURAÇÃO DE AÇÕES E METAS": the realised goals of the exercises up to 2014. Opening it
// gives every action and indicator its December row; the clerk picks a programme, then an
// action or an indicator, and types the goal reached, each row written as it is posted.

#include "modules/planejamento/apuracao_ppa.h"

#include <QDialog>

#include <vector>

class QTabWidget;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::planejamento::ui {

class ModeloSimples;

class TFrmAcaoApura : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAcaoApura(TDM& dm, QWidget* parent = nullptr);
    ~TFrmAcaoApura() override;

    const std::vector<ProgramaPlano>& programas() const { return programas_; }
    void selecionarPrograma(int linha);
    const std::vector<ItemPlano>& itens(Apuracao tipo) const { return lado(tipo).itens; }
    void selecionarItem(Apuracao tipo, int linha);
    const std::vector<Realizado>& realizados(Apuracao tipo) const { return lado(tipo).realizados; }
    // Types the goal of a realised row and posts it: whether it reached the database.
    bool definirMetaRealizada(Apuracao tipo, int linha, const QString& meta);

    QTabWidget* paginas() const { return paginas_; }

private:
    struct Lado {
        std::vector<ItemPlano> itens;
        std::vector<Realizado> realizados;
        ModeloSimples* modeloItens = nullptr;
        ModeloSimples* modeloRealizados = nullptr;
        QTableView* gradeItens = nullptr;
        QTableView* gradeRealizados = nullptr;
    };
    Lado& lado(Apuracao tipo) { return tipo == Apuracao::Acoes ? acoes_ : metas_; }
    const Lado& lado(Apuracao tipo) const { return tipo == Apuracao::Acoes ? acoes_ : metas_; }
    QWidget* montarPagina(Apuracao tipo);
    void lerItens(Apuracao tipo);
    void lerRealizados(Apuracao tipo);

    TDM& dm_;
    std::vector<ProgramaPlano> programas_;
    int programa_ = -1;
    Lado acoes_, metas_;
    ModeloSimples* modeloProgramas_;
    QTableView* gradeProgramas_;
    QTabWidget* paginas_;
};

} // namespace kavro::planejamento::ui
