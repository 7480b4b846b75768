// "ContaBancariaBACEN": the entity's bank accounts as the central bank registers them, each
// reported once (an opening run reports every account opened before the year). The accounts
// written are marked as reported when the file is complete on disk.

#include "engine/layout.h"
#include "modules/tesouraria/contabancaria_msg.h"
#include "modules/tesouraria/contas_bacen.h"
#include "modules/tesouraria/contas_tesouraria.h"

namespace kavro::tesouraria {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const bool registrado = registrarLayout({
    .nome = "ContaBancariaBACEN",
    .legenda = QStringLiteral("Conta Bancaria BACEN"),
    .verificacao = [](Execucao& e, AchadosArquivo& a) { ContaBancaria_MSG(e, a); },
    .consulta = Consulta([](const ContextoRemessa& c) {
        std::string filtro = sqlAbertaParaRemessa(c, "A.DTLAN");
        if (!c.abertura()) filtro += " AND COALESCE(A.ENVIADO_TCE, 'N') <> 'S'";
        return sqlContasBacen(filtro);
    }),
    .campos = camposContaBacen(),
    .marca = marcaContaBacen(),
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tesouraria
