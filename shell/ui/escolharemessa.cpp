/*
 * Builds a titled box with three exclusive radio buttons and hands back its parts. The box has no
 * parent until the caller places it, while the button group belongs to dono, so dono must live as
 * long as the choice is in use.
 */
#include "shell/ui/escolharemessa.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kavro::ui {

EscolhaRemessa criarEscolhaRemessa(const QString& titulo, QObject* dono) {
    EscolhaRemessa e;
    e.grupo = new QGroupBox(titulo);
    e.layout = new QVBoxLayout(e.grupo);
    e.mensal = new QRadioButton(QStringLiteral("Remessa Mensal"));
    e.abertura = new QRadioButton(QStringLiteral("Abertura de Exercício"));
    e.encerramento = new QRadioButton(QStringLiteral("Encerramento de Exercício"));
    e.botoes = new QButtonGroup(dono);
    e.botoes->addButton(e.mensal, 0);
    e.botoes->addButton(e.abertura, 1);
    e.botoes->addButton(e.encerramento, 2);
    e.mensal->setChecked(true);
    for (QRadioButton* b : {e.mensal, e.abertura, e.encerramento})
        e.layout->addWidget(b);
    return e;
}

} // namespace kavro::ui
