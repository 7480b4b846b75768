// "Convenio": the federal agreements of kinds 4, 5 and 6 that the entity signed in the month,
// in the order of their chronological numbers.

#include "engine/layout.h"
#include "modules/contabil/convenio_verificacao.h"
#include "modules/contabil/convenios_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace convenios;

// Runs as the layout's validarLinha, on a row of the query below. A valid sphere returns at once
// with nothing recorded; otherwise the finding carries the agreement's number, so the clerk can
// locate its registration.
void Convenio_MSG(const Registro& r, Achados& achados) {
    if (esferaValida(r.texto("TIPOESFERA"))) return;
    achados.registrar(QStringLiteral("ERRO 575: Tipo de Esfera não informado ou não existe na "
                                     "tabela padrão TipoEsferaGoverno do TCE. "),
                      resolverCadastroConvenio(r.mensagem("CONVENIO")));
}

// SEQ_ORDCRO feeds no field but must stay in the select list, because a SELECT DISTINCT can only
// be ordered by columns it selects; CONVENIO settles ties. The CNPJ is the entity's own, from
// TABEMPRESA, with its punctuation removed: "12.345.678/0001-90" becomes "12345678000190", and a
// null one becomes empty. Null amounts are reported as zero. The signature date also serves as the
// start of validity, since both fields read DATA. The select list relies on the aliases C and E,
// which kConvenios has to define, and the later conditions are appended with AND, so their order
// matters.
const bool registrado = registrarLayout({
    .nome = "Convenio",
    .legenda = QStringLiteral("Convênio"),
    // The agreements are written in the order the updater numbered them ("CkConvenio").
    .consulta = std::string("SELECT DISTINCT C.CONVENIO, C.ANO, C.TIPOESFERA, C.NUMTERMO, C.DATA,"
                            " C.DTVENC, C.NUMEDICAOPUB, EXTRACT(YEAR FROM C.DTPUB) AS ANOPUB,"
                            " C.DTPUB, REPLACE(REPLACE(REPLACE(COALESCE(E.CGC, ''), '.', ''),"
                            " '/', ''), '-', '') AS CNPJ_IDPESSOA,"
                            " CAST(COALESCE(C.VALOR, 0) AS NUMERIC(18,2)) AS VALOR,"
                            " CAST(COALESCE(C.VALORCONTRAPARTIDA, 0) AS NUMERIC(18,2))"
                            " AS VALORCONTRAPARTIDA,"
                            " CAST(COALESCE(C.METAFISICA, 0) AS NUMERIC(18,2)) AS METAFISICA,"
                            " C.ESPECIF, C.SEQ_ORDCRO") +
                kConvenios + kDaEntidade + kSemNumeroSit + kTiposReportados +
                " AND C.TIPOESFERA = 'F'" + kDoMes + " ORDER BY C.SEQ_ORDCRO, C.CONVENIO",
    .campos =
        {
            codigoEntidade(),
            S("nrConvenio", 10, "CONVENIO"),
            N("nrAnoConvenio", 4, "ANO"),
            Bruto("tpEsfera", "TIPOESFERA"),
            S("nrTermo", 9, "NUMTERMO"),
            DTRACO("dtAssinatura", 10, "DATA"),
            DTRACO("dtInicioVigencia", 10, "DATA"),
            DTRACO("dtFimVigencia", 10, "DTVENC"),
            S("nrEdicaoPublicacao", 9, "NUMEDICAOPUB"),
            N("nrAnoPublicacao", 4, vazioSeNulo("ANOPUB")), // no publication, no year
            DTRACO("dtPublicacao", 10, "DTPUB"),
            S("nrCnpjConvenente", 15, "CNPJ_IDPESSOA"),
            V("vlConvenio", 16, "VALOR"),
            V("vlContrapartida", 16, "VALORCONTRAPARTIDA"),
            Bruto("cdUnidadeMedida", fixo("8")),
            V("vlMetaFisica", 16, "METAFISICA"),
            S("dsObjeto", 255, "ESPECIF"),
        },
    .validarLinha = Convenio_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
