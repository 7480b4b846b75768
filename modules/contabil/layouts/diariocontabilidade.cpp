// "DiarioContabilidade": the journal line by line, each line with the amount of its own side
// (the debit of a debit line, the credit of a credit line) and the entity's event.

#include "engine/codigos.h"
#include "engine/layout.h"
#include "engine/referencias.h"
#include "modules/contabil/mesdiario.h"
#include "shell/cp1252.h"

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

const EventoPcasp* evento(const Registro& r, std::string_view suite) {
    const auto& eventos = eventosPcasp(r.execucao());
    const auto it = eventos.find(suite);
    return it == eventos.end() ? nullptr : &it->second;
}

std::string eventoEntidade(const Registro& r) {
    const EventoPcasp* e = evento(r, r.aparado("EVENTOKOLV"));
    return e ? e->EVENTOENTIDADE : std::string();
}

// The suite's event is read once for the check and its message.
void DiarioContabilidade_MSG(const Registro& r, Achados& achados) {
    const std::string suite = r.aparado("EVENTOKOLV");
    if (suite.empty() || evento(r, suite)) return;
    achados.registrar(QStringLiteral("Evento Contábil da Entidade não informado ou não "
                                     "configurado nos Eventos Contábeis. "),
                      QStringLiteral("ENTRE EM CONTATO COM O SUPORTE KOLV. (EVENTO KOLV Nº ") +
                          fromCp1252(suite) + ")");
}

std::string consulta(const ContextoRemessa& contexto) {
    return "SELECT P.CODIGO, P.ANO, P.DTLAN, P.TIPOMOV, P.ISF, P.BALCO, P.ANOAPLIC,"
           " P.TIPONATUR, CASE P.TIPONATUR WHEN 'D' THEN P.DEBIT ELSE P.CREDI END AS VALOR,"
           " P.EVENTOTCE, P.EVENTOKOLV, P.LANC_FECHADO, P.HISTO, P.TIPOVARIA"
           " FROM PR_DIARIOCONTABILIDADE P"
           " WHERE P.IDPESSOA = :ENTIDADE AND P.ANO = :EXERCICIO AND P.MES = " +
           mesDoDiario(contexto) + " AND P.TIPONATUR IN ('D', 'C') ORDER BY P.CODIGO";
}

// A line is either a debit or a credit; both sides come in the order of their numbers.
const bool registrado = registrarLayout({
    .nome = "DiarioContabilidade",
    .legenda = QStringLiteral("DiárioContabilidade"),
    .consulta = Consulta(consulta),
    .campos =
        {
            codigoEntidade(),
            numerado(N("nrLancamento", 9, "CODIGO"), atualizacaoDaRemessa("Diário Contabilidade")),
            N("nrAnoLancamento", 4, "ANO"),
            DTRACO("dtLancamento", 10, "DTLAN"),
            Bruto("tpMovimento", "TIPOMOV"),
            Bruto("tpSuperavitFinanceiro", "ISF"),
            camposConta("BALCO"),
            N("nrAnoAplicacao", 4, "ANOAPLIC"),
            Bruto("tpNatureza", "TIPONATUR"),
            V("vlLancamento", 16, "VALOR"),
            N("cdEventoContabil", 4, "EVENTOTCE"),
            N("cdEventoContabilEntidade", 4, eventoEntidade),
            N("nrLancamentoFechado", 15, "LANC_FECHADO"),
            S("dsHistorico", 500, "HISTO"),
            Bruto("tpVariacao", "TIPOVARIA"),
        },
    .validarLinha = DiarioContabilidade_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
