// "AditivoConvenio": the month's amendments of the entity's federal agreements, with the
// agreement's values as the amendment leaves them.

#include "engine/layout.h"
#include "modules/contabil/convenios_comum.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;
using namespace convenios;

// TRIM drops the blank that the two-character '99' branch would pad '1', '2' and '3' with; '99'
// marks an amendment with neither closing date nor value. TERMO keeps the first five characters,
// so "00012/20" gives "00012", and a blank or null term becomes '1'. Null amounts count as zero:
// an agreement of 100000.00 with an amendment of 20000.00 gives a VALORTOTAL of 120000.00. The
// month is tested on DTLAN, not on the closing date. The entity is reached through the agreement's
// EMPRESA, and the shared fragments must open the WHERE, because the date condition begins with
// AND. The publication and end-of-validity fields are always sent empty.
const bool registrado = registrarLayout({
    .nome = "AditivoConvenio",
    .legenda = QStringLiteral("Aditivo Convênio"),
    // TIPO: 1 closes the agreement, 2 adds value, 3 does both.
    .consulta =
        std::string("SELECT D.SEQ_ORDCRO, D.CONVENIO, C.ANO,"
                    " TRIM(CASE WHEN D.DATAENCERRAMENTO IS NOT NULL AND COALESCE(D.VALOR, 0) = 0"
                    "  THEN '1'"
                    "  WHEN D.DATAENCERRAMENTO IS NULL AND COALESCE(D.VALOR, 0) <> 0 THEN '2'"
                    "  WHEN D.DATAENCERRAMENTO IS NOT NULL AND COALESCE(D.VALOR, 0) <> 0 THEN '3'"
                    "  ELSE '99' END) AS TIPO,"
                    " COALESCE(NULLIF(TRIM(SUBSTRING(D.TERMO FROM 1 FOR 5)), ''), '1') AS TERMO,"
                    " D.DTLAN, D.DATAENCERRAMENTO,"
                    " CAST(COALESCE(D.VALOR, 0) + COALESCE(C.VALOR, 0) AS NUMERIC(18,2))"
                    "  AS VALORTOTAL,"
                    " CAST(COALESCE(D.VALOR, 0) + COALESCE(C.VALORCONTRAPARTIDA, 0)"
                    "  AS NUMERIC(18,2)) AS VALORCONTRAPARTIDA,"
                    " SUBSTRING(D.DESCRICAO FROM 1 FOR 255) AS DESCRICAO"
                    " FROM CADCONVADITAMENTO D INNER JOIN CADCONV C ON C.CONVENIO = D.CONVENIO"
                    " INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA") +
        kDaEntidade + kSemNumeroSit + kTiposReportados +
        " AND D.DTLAN BETWEEN :INICIO_MES AND :FIM_MES"
        " ORDER BY D.SEQ_ORDCRO, D.CONVENIO, D.ADITAMENTO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrAditivo", 9, "SEQ_ORDCRO"), atualizacao("Aditivo de Convênio")),
            Bruto("nrAnoAditivo", exercicio),
            S("nrConvenio", 10, "CONVENIO"),
            N("nrAnoConvenio", 4, "ANO"),
            N("tpAditivo", 2, "TIPO"),
            N("nrTermoAditivo", 9, "TERMO"),
            DTRACO("dtAditivo", 10, "DTLAN"),
            DTRACO("dtEncerramento", 10, "DATAENCERRAMENTO"),
            Bruto("dtPublicacao", fixo("")),
            Bruto("nrEdicaoPublicacao", fixo("")),
            Bruto("nrAnoPublicacao", fixo("")),
            Bruto("dtFimVigencia", fixo("")),
            V("vlConvenio", 16, "VALORTOTAL"),
            V("vlContrapartida", 16, "VALORCONTRAPARTIDA"),
            S("dsAditivo", 250, "DESCRICAO"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
