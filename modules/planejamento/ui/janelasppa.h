#pragma once
// The planning adjustment windows of the multi-year plan on the main window's navigation bar,
// and the movement editor that the sequence updater's "Mov. PPA" opens.

#include <QString>

class QWidget;

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::planejamento::ui {

// In "Módulo Planejamento", after the sources: "Unidade Medida  ", "Ind. Exerc. Ant.  "
// (hidden), "Alter. de Ações    " and "Meta Física Realiz." (after 2014 only a notice).
void registrarJanelasPpa(TFrmPrincipalKAVRO& principal, TDM& dm);
void abrirMovimentosPPA(TDM& dm, QWidget* parent);
// What "Meta Física Realiz." says for an exercise after 2014.
const QString& avisoMetaFisicaDesde2015();

} // namespace kavro::planejamento::ui
