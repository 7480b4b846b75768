#pragma once
// The open tenders' list shared by the send-month windows and the tender picker: the search
// (process, year, modality, number), the grid sorted by a title click, and the tender's object
// below it. What the send column does is the window's: a month typed, the opening mark ticked,
// or nothing.

#include "modules/licitacoes/envio_licitacoes.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QDialog;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace kavro::licitacoes::ui {

class ModeloLicitacoes;

enum class ColunaEnvio {
    Mes,      // "Mês Envio", typed
    Abertura, // the opening remittance's mark, a box ticked by a click
    Leitura,  // shown only
};

struct OpcoesLista {
    ColunaEnvio envio = ColunaEnvio::Leitura;
    // Takes a month typed in a row of linhas(); answers whether it was taken.
    std::function<bool(int linha, const QString& mes)> gravarMes = {};
    bool filtroAno = false;
    bool limpar = false; // a "Limpar" button that empties the search
};

class ListaLicitacoes : public QWidget {
    Q_OBJECT
public:
    enum Coluna {
        Processo,
        Numlic,
        Numero,
        Ano,
        Modalidade,
        Envio,
        DataEdital,
        Entidade,
        Situacao
    };

    explicit ListaLicitacoes(OpcoesLista opcoes, QWidget* parent = nullptr);
    ~ListaLicitacoes() override;

    // Every tender the window offers; the search runs over them.
    void mostrar(std::vector<LicitacaoEnvio> todas);
    // "&Pesquisar" and "Limpar".
    void pesquisar();
    void limpar();

    // The rows shown, in the list's own order (the grid may show them sorted otherwise).
    const std::vector<LicitacaoEnvio>& linhas() const { return linhas_; }
    // A row's send mark changed and was written: kept for the next search and redrawn.
    void envioGravado(int linha, const QString& enviotce);
    // A typed mark refused: the cell is emptied, the tender keeps what it holds.
    void envioRecusado(int linha);
    // The row of linhas() under a grid position, and the current one (-1: none).
    int linhaDe(const QModelIndex& vista) const;
    int linhaAtual() const;

    QTableView* grade() const { return grade_; }
    QLineEdit* processo() const { return edProcesso_; }
    QLineEdit* ano() const { return edAno_; }
    QComboBox* modalidade() const { return cbModalidade_; }
    QLineEdit* numero() const { return edNumero_; }
    QPushButton* botaoPesquisar() const { return btPesquisar_; }
    QPushButton* botaoLimpar() const { return btLimpar_; }

signals:
    void linhaAtualMudou();

private:
    void mostrarObjeto();

    std::vector<LicitacaoEnvio> todas_;
    std::vector<LicitacaoEnvio> linhas_;
    ModeloLicitacoes* modelo_;
    QSortFilterProxyModel* ordenado_;
    QTableView* grade_;
    QPlainTextEdit* objeto_;
    QLineEdit* edProcesso_;
    QLineEdit* edAno_ = nullptr;
    QComboBox* cbModalidade_;
    QLineEdit* edNumero_;
    QPushButton* btPesquisar_;
    QPushButton* btLimpar_ = nullptr;
};

// The windows that are one tender list: the list, and below it the hint of what to mark and
// "&Fechar".
void montarJanelaDaLista(QDialog& janela, ListaLicitacoes* lista, const QString& dica);

} // namespace kavro::licitacoes::ui
