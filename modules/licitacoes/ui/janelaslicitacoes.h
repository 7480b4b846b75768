#pragma once
// The tender windows and the daily generator on the main window's navigation bar, and the
// tender re-send's "&Licitações" of the monthly generator.

class QWidget;

namespace kavro {
class TDM;
class TFrmPrincipalKAVRO;
} // namespace kavro

namespace kavro::licitacoes::ui {

void registrarJanelasLicitacoes(TFrmPrincipalKAVRO& principal, TDM& dm);
// Opens "ENVIAR LICITAÇÕES EM MÊS DIFERENTE DA DATA DO EDITAL" as a modal window.
void abrirLicitacaoEnvioMes(TDM& dm, QWidget* parent);

} // namespace kavro::licitacoes::ui
