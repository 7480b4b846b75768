#pragma once
// The print preview of the report "SIM-AM - Log de Erros", opened by the log viewer entries.

#include "engine/logerros.h"
#include "engine/relatorio/relatoriologerros.h"
#include "engine/visualizadorlog.h"

class QWidget;

namespace kavro::engine::ui {

// Previews (and lets the user print) the report of 'log'.
// With the last run's summary, when there is one, as the closing page.
void previaLogErros(const LogErros& log, const DadosCliente& cliente, QWidget* dono = nullptr,
                    const ResumoRemessa* resumo = nullptr);

// A viewer entry from the menu: messages for a missing or empty log, the preview otherwise;
// a damaged log goes to the error presentation.
void abrirVisualizadorLog(const QString& pastaDados, const EntradaLog& entrada,
                          const DadosCliente& cliente, QWidget* dono = nullptr);

} // namespace kavro::engine::ui
