// "AssociacaoIntervencaoAnterior": at the opening, the works started in earlier years with
// the court numbers they get now, one series per start year.

#include "engine/layout.h"
#include "modules/obras/obras_comum.h"

namespace kavro::obras {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// Numbers the works started before the run year from 1 within each start year, in the order
// of their keys. Runs in the file's own transaction: the numbers and the file that declares
// them are committed together or not at all.
void renumerarObrasAnteriores(Execucao& e, db::Transaction& tx) {
    const db::Params chave{e.contexto().entidade, db::param(e.contexto().exercicio)};
    std::vector<std::pair<std::int64_t, std::int64_t>> obras; // (start year, key)
    for (auto c = tx.query("SELECT DISTINCT EXTRACT(YEAR FROM O.DATAINI), O.SEQUENCIAL"
                           " FROM CADOBRA O INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA"
                           " WHERE E.CODAUDESP = ? AND EXTRACT(YEAR FROM O.DATAINI) < ?"
                           " ORDER BY 1, 2",
                           chave);
         c.next();)
        obras.emplace_back(c.integer(0), c.integer(1));
    auto numerar = tx.prepare("UPDATE CADOBRA Z SET Z.SEQ_ORDCRO = ? WHERE Z.SEQUENCIAL = ?");
    std::int64_t ano = 0, numero = 0;
    for (const auto& [inicio, sequencial] : obras) {
        numero = inicio == ano ? numero + 1 : 1;
        ano = inicio;
        numerar.execute({numero, sequencial});
    }
}

void AssociacaoIntervencaoAnterior_MSG(const Registro& r, Achados& achados) {
    if (r.aparado("INTERVENCAO_ANT").empty())
        achados.registrar(
            QStringLiteral("Número da intervenção da obra anterior a 2013 não informado."),
            localObra(r, kCadastroObras));
    if (r.nulo("ANO_INICIO"))
        achados.registrar(QStringLiteral("Data de Início da obra anterior a 2013 não informado."),
                          localObra(r, kCadastroObras));
}

const bool registrado = registrarLayout({
    .nome = "AssociacaoIntervencaoAnterior",
    .legenda = QStringLiteral("Intervenção Anterior."),
    .quando = [](Execucao& e) { return e.contexto().abertura(); },
    .preparo = renumerarObrasAnteriores,
    .consulta = std::string("SELECT DISTINCT O.NUMERO, O.COD_TCE, O.INTERVENCAO_ANT,"
                            " O.SEQ_ORDCRO, EXTRACT(YEAR FROM O.DATAINI) AS ANO_INICIO") +
                kObrasDaEntidade + " WHERE EXTRACT(YEAR FROM O.DATAINI) < :EXERCICIO ORDER BY 5, 4",
    .campos = {codigoEntidade(), S("cdLocalidade", 7, "COD_TCE"),
               S("nrIntervencaoAnterior", 3, "INTERVENCAO_ANT"),
               S("nrIntervencao", 4, "SEQ_ORDCRO"), N("nrAnoInicio", 4, "ANO_INICIO")},
    .validarLinha = AssociacaoIntervencaoAnterior_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::obras
