#pragma once
// What the official bodies' and the module responsibles' windows share: their two button
// bars, their read-only grid, numbers typed in a field and the supplier typed in one.

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace kavro {
class TDM;
}

namespace kavro::cadastros::ui {

// The action bar ("&Inserir", "&Alterar", "&Excluir") and the confirmation bar ("&Confirmar",
// "Cancela&r", "Fechar"), in one row; each button calls the window's operation of that name.
// The confirmation pair is named as the shared edit state expects (btnOk, btnCancel).
struct BarrasCadastro {
    QPushButton *inserir, *alterar, *excluir, *confirmar, *cancelar, *fechar;
    QHBoxLayout* linha;
};
BarrasCadastro criarBarras(QWidget* janela);
template <typename Janela> BarrasCadastro criarBarras(Janela* j) {
    BarrasCadastro b = criarBarras(static_cast<QWidget*>(j));
    QObject::connect(b.inserir, &QPushButton::clicked, j, [j] { j->inserir(); });
    QObject::connect(b.alterar, &QPushButton::clicked, j, [j] { j->alterar(); });
    QObject::connect(b.excluir, &QPushButton::clicked, j, [j] { j->excluir(); });
    QObject::connect(b.confirmar, &QPushButton::clicked, j, [j] { j->confirmar(); });
    QObject::connect(b.cancelar, &QPushButton::clicked, j, [j] { j->cancelar(); });
    QObject::connect(b.fechar, &QPushButton::clicked, j, [j] { j->fechar(); });
    return b;
}

// Browse ('edicao' false) or edit state of the window through the shared states: "Fechar"
// stays usable in both.
void modoCadastro(QWidget& janela, const BarrasCadastro& barras, bool edicao);

// A read-only grid, one row selected at a time, rows in alternating colours.
QTableWidget* criarGrade(QWidget* pai, const QStringList& colunas);

QString textoNumero(const std::optional<int>& v);
std::optional<int> lerNumero(const QLineEdit* campo);

// Leaving a supplier field: a supplier found puts its name in 'nome' (true); one not found
// is said with 'ausente', the field cleared (false: the caller opens the search). An empty
// field is left alone (true).
bool conferirFornecedor(TDM& dm, QLineEdit* campo, QLabel* nome, const QString& ausente);

// Deleting the selected row: asks first, runs 'apagar', and says how it went (a database
// refusal through the error presentation). True when the row was deleted.
bool excluirSelecionado(const std::function<void()>& apagar);

} // namespace kavro::cadastros::ui
