// "AlteraDadosContaBancariaBACEN": the entity's bank accounts whose data changed in the run
// month, reported or not: a change to an account the court already has is exactly what this
// file tells it. Same line and same mark as "ContaBancariaBACEN".

#include "engine/layout.h"
#include "modules/tesouraria/contabancaria_msg.h"
#include "modules/tesouraria/contas_bacen.h"
#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "AlteraDadosContaBancariaBACEN",
    .legenda = QStringLiteral("Altera Dados Conta Bancaria BACEN"),
    .verificacao = [](Execucao& e, AchadosArquivo& a) { ContaBancaria_MSG(e, a); },
    .consulta = sqlContasBacen("EXTRACT(YEAR FROM A.DT_ALTERAR) = :EXERCICIO"
                               " AND EXTRACT(MONTH FROM A.DT_ALTERAR) = :NUMERO_MES"),
    .campos = camposContaBacen(),
    .marca = marcaContaBacen(),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
