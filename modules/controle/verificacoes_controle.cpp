/*
 * Reports a vehicle whose asset code is blank, giving its plate and model for the clerk; the check
 * only records the finding and leaves the row as it is.
 */
#include "modules/controle/verificacoes_controle.h"

namespace kavro::controle {

void HodometroHorimetro_MSG(const engine::Registro& r, engine::Achados& achados) {
    if (!r.aparado("CODIGO_BEM_PAR").empty()) return;
    achados.registrar(QStringLiteral("Veículo não possui código de Bem Patrimonial informado."),
                      QStringLiteral("MÓDULO COMPRAS - CADASTRO DE VEÍCULOS. \r(PLACA Nº ") +
                          r.mensagem("PLACA") + QStringLiteral(", DESCRIÇÃO ") +
                          r.mensagem("MODELO") + ")");
}

} // namespace kavro::controle
