/*
 * Lays out a chooser inside the caller's dialog and returns its grid, so that the caller can ask
 * which row is current. Nothing here closes the dialog: that is left to the two callbacks.
 */
#include "modules/planejamento/ui/escolhatipo.h"

#include "shell/ui/grade.h"
#include "shell/ui/modelotabela.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kavro::planejamento::ui {

QTableView* montarEscolha(QDialog& janela, kavro::ui::ModeloTabela* modelo, QWidget* ao_lado,
                          std::function<void()> confirmar, std::function<void()> fechar) {
    auto* grade = new QTableView(&janela);
    grade->setModel(modelo);
    kavro::ui::configurarGrade(*grade, *modelo);
    // Copies confirmar, since the button's connection below moves it away; this one must stay
    // ahead of it.
    QObject::connect(grade, &QTableView::doubleClicked, &janela, [confirmar] { confirmar(); });
    // An empty model leaves no current row.
    if (modelo->rowCount() > 0) grade->setCurrentIndex(modelo->index(0, 0));

    auto* btConfirmar = new QPushButton(QStringLiteral("&Confirmar"), &janela);
    auto* btFechar = new QPushButton(QStringLiteral("Fecha&r"), &janela);
    // Keeps Enter from pressing this button, which QDialog would otherwise treat as auto-default.
    btFechar->setAutoDefault(false);
    QObject::connect(btConfirmar, &QPushButton::clicked, &janela, std::move(confirmar));
    QObject::connect(btFechar, &QPushButton::clicked, &janela, std::move(fechar));

    auto* lista = new QHBoxLayout;
    lista->addWidget(grade, 1);
    if (ao_lado) lista->addWidget(ao_lado);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btConfirmar);
    botoes->addWidget(btFechar);
    auto* v = new QVBoxLayout(&janela);
    v->addLayout(lista, 1);
    v->addLayout(botoes);
    return grade;
}

} // namespace kavro::planejamento::ui
