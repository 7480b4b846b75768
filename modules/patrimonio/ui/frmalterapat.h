#pragma once
// "ALTERAÇÃO DO CADASTRO DE BENS": every asset with the court's classification of its type
// and account; the suite type is the one column typed in, each change written at once.

#include "modules/patrimonio/alteracao_bem.h"
#include "modules/patrimonio/tabelas_tce.h"

#include <QDialog>

#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace kavro::patrimonio::ui {

class ModeloBens;

class TFrmAlteraPat : public QDialog {
    Q_OBJECT
public:
    TFrmAlteraPat(std::shared_ptr<db::Connection> conexao, const QString& pastaDados,
                  QWidget* parent = nullptr);
    ~TFrmAlteraPat() override;

    // Colours of the type column, as its legends explain them.
    static QColor corSemCategoria();
    static QColor corAgrupamentoInvalido();

    QTableView* grade() const { return grade_; }
    const std::vector<BemCadastro>& bens() const { return bens_; }
    QLineEdit* filtroDescricao() const { return descricao_; }
    QLineEdit* filtroConta() const { return conta_; }
    QComboBox* filtroAno() const { return ano_; }
    QComboBox* filtroMes() const { return mes_; }
    QLineEdit* filtroGrupo() const { return grupo_; }
    QLineEdit* filtroChapa() const { return chapa_; }
    QLineEdit* filtroCategoria() const { return categoria_; }
    QLabel* rotuloDescricaoTce() const { return descricaoTce_; }
    QLabel* rotuloAviso() const { return aviso_; }

    // The type typed in row 'linha', as the grid posts it: true when written (or, refused by
    // the database, kept on the screen as typed); false when refused as not a type.
    bool digitarTipo(int linha, const QString& tipo);
    // Whether the row holds a typed type the database refused (not written).
    bool pendente(int linha) const;
    // The range the relation window opened by F2 is preset to.
    std::pair<int, int> faixaParaRelacao() const;
    // "Cancela&r": the filters cleared, the rows as the database holds them.
    void cancelar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void recarregar();
    void mostrarAviso();
    void escolherTipoNaRelacao();
    int linhaAtual() const;

    std::shared_ptr<db::Connection> conexao_;
    QString pastaDados_;
    TabelaDetalhamentoBem detalhamento_;
    TabelaAgrupamentoBem agrupamento_;
    std::vector<BemCadastro> bens_;
    // Types typed whose writing the database refused, by asset: kept until typed again.
    std::map<int, QString> pendentes_;
    ModeloBens* modelo_;
    QTableView* grade_;
    QLineEdit *descricao_, *conta_, *grupo_, *chapa_, *categoria_;
    QComboBox *ano_, *mes_;
    QLabel *descricaoTce_, *aviso_;
    bool carregando_ = false;
};

} // namespace kavro::patrimonio::ui
