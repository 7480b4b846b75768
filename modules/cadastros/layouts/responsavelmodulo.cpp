// "ResponsavelModulo": who answers for each reporting module, sent in the month the
// responsibility starts.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"

namespace kavro::cadastros {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Both findings point to the entity's own registration, where the accountant is maintained, and so
// they carry the entity number and not the CODIGO of the row. Two faulty rows of one entity
// therefore give the same location text.
void ResponsavelModulo_MSG(const Registro& r, Achados& achados) {
    auto resolver = [&] {
        return QStringLiteral("MÓDULO KAVRO - CADASTRO DE ENTIDADES \r (ENTIDADE Nº ") +
               QString::fromStdString(r.contexto().empresaTexto()) + ")";
    };
    if (r.nulo("DATAINI"))
        achados.registrar(QStringLiteral("Data de início de mandato do Contador não informada."),
                          resolver());
    // The check calls the same function that fills nrDocumento, so it judges the value that is
    // sent and not the raw INSMF column. The search for a character other than a space finds
    // nothing both in an empty text and in one made only of spaces, so either form is reported as
    // absent. A change to how the document is derived must keep one of these two forms for "no
    // document".
    if (documentoFornecedor(r).find_first_not_of(' ') == std::string::npos)
        achados.registrar(QStringLiteral("CPF do Contador não informado."), resolver());
}

// A responsible whose supplier is gone from the suite is still sent, and reported.
const bool registrado = registrarLayout({
    .nome = "ResponsavelModulo",
    .legenda = QStringLiteral("Responsável Módulo Sistema SIM-AM."),
    .consulta = "SELECT R.CODIGO, R.DATAINI, R.TIPORESP, F.CODTIP, F.INSMF"
                " FROM PR_RESPONSAVELMODULO R LEFT JOIN DESFOR F ON F.CODIF = R.CODIF"
                " WHERE R.IDPESSOA = :ENTIDADE AND R.DATAINI BETWEEN :INICIO_MES AND :FIM_MES"
                " ORDER BY R.CODIGO",
    .campos =
        {
            codigoEntidade(),
            S("cdResponsavel", 7, "CODIGO"),
            S("tpDocumento", 2, tipoDocumentoFornecedor),
            S("nrDocumento", 15, documentoFornecedor),
            S("cdModuloSistema", 2, fixo("0")),
            DTRACO("dtInicio", 10, "DATAINI"),
            Bruto("tpResponsavel", "TIPORESP"),
        },
    .validarLinha = ResponsavelModulo_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::cadastros
