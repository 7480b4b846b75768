#pragma once
// The one set-up of the program's grids: whole-row selection of one row, no row numbers,
// the row height of the suite, column widths from the model's declarations (never narrower
// than the column's title), pick lists as editors, and sorting by a title click when asked.

class QTableView;

namespace kavro::ui {

class ModeloTabela;

struct OpcoesGrade {
    bool editavel = false;  // typing or a double click edits the editable columns
    bool ordenavel = false; // the view's model sorts (a proxy over 'modelo'), by Qt::UserRole
};

void configurarGrade(QTableView& grade, const ModeloTabela& modelo, OpcoesGrade opcoes = {});

// A grid whose columns are not declared (a QTableWidget's, a picker's): every column as wide
// as its title and its widest cell, on one line, the last one filling the room left without
// shrinking below its own. The view has its model and its columns.
void ajustarColunasAoConteudo(QTableView& grade);

} // namespace kavro::ui
