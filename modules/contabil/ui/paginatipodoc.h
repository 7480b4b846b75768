#pragma once
// One grid of treasury rows with their financial document type: the month filter, the title
// sort, the type list on F2 (a double click writes the code), the refusal of a type typed by
// hand that is not one of the court's, and the colours that point at the rows still wrong.
// Every accepted change is written to the database at once.

#include "modules/contabil/tiposdocfinanceiro.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QFrame;
class QListWidget;
class QSortFilterProxyModel;
class QTableView;

namespace kavro {
class TDM;
}

namespace kavro::contabil::ui {

class ModeloTipoDoc;

class PaginaTipoDoc : public QWidget {
    Q_OBJECT
public:
    // 'colunaPintada': the grid column painted in the error colour when the type is wrong.
    PaginaTipoDoc(TDM& dm, const TabelaTipoDoc& tabela, int colunaPintada, QWidget* parent);
    ~PaginaTipoDoc() override;

    void carregar();
    // "TODOS" or "MM - Nome": the rows shown.
    void filtrarMes(const QString& escolha);
    int linhasVisiveis() const;
    // The type of the visible row 'linha'; writing it is what the clerk's typing does.
    QString tipo(int linha) const;
    bool digitarTipo(int linha, const QString& tipo);
    // The type list: shown by F2, a double click on 'codigo' writes it into the current row.
    void mostrarTipos();
    bool tiposVisiveis() const;
    void escolherTipo(const QString& codigo);
    void esconderTipos();
    QTableView& grade() const { return *grade_; }
    QComboBox& meses() const { return *meses_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TDM& dm_;
    const TabelaTipoDoc& tabela_;
    std::vector<LinhaTipoDoc> linhas_;
    ModeloTipoDoc* modelo_;
    QSortFilterProxyModel* filtro_;
    QTableView* grade_;
    QComboBox* meses_;
    QFrame* painelTipos_;
    QListWidget* tipos_;
};

} // namespace kavro::contabil::ui
