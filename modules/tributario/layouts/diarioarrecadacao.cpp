// "DiarioArrecadacao": the month's collections as the chronological updater numbered them,
// each under its revenue code (deductions under their "9" code).

#include "engine/codigos.h"
#include "engine/layout.h"

namespace kavro::tributario {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The rows come from PR_DIARIOARRECADACAO, already numbered, so the month must have been through
// the updater before this layout has anything to write. CODIGO is both the number written and the
// sort key, which puts the rows in numbering order. The two AvisoLancamento fields are fixed as
// empty text and have no column in the query; each other column name given below must match one in
// the SELECT list.
const bool registrado = registrarLayout({
    .nome = "DiarioArrecadacao",
    .legenda = QStringLiteral("Diário Arrecadação"),
    .consulta = "SELECT A.CODIGO, A.ANO, A.RECEITA, A.TIPOORIG, A.TIPOARREC, A.TIPODOC, A.DOC,"
                " A.DTLAN, A.VALOR FROM PR_DIARIOARRECADACAO A"
                " WHERE A.IDPESSOA = :ENTIDADE AND A.MES = :MES AND A.ANO = :EXERCICIO"
                " ORDER BY A.CODIGO",
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrArrecadacao", 9, "CODIGO"), atualizacao("Diário de Arrecadação")),
            N("nrAnoArrecadacao", 4, "ANO"),
            camposClassificacaoReceita("RECEITA"),
            Bruto("tpOrigem", "TIPOORIG"),
            Bruto("nrAvisoLancamento", fixo("")),
            Bruto("nrAnoAvisoLancamento", fixo("")),
            S("tpDocumentoContribuinte", 2, "TIPODOC"),
            S("nrDocumentoContribuinte", 15, "DOC"),
            Bruto("tpArrecadacao", "TIPOARREC"),
            DTRACO("dtArrecadacao", 10, "DTLAN"),
            V("vlArrecadacao", 16, "VALOR"),
        },
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::tributario
