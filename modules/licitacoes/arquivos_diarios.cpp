/*
 * Builds the layouts of three daily tender files from a range of days. The range is captured when
 * the layouts are created, while the SQL text is composed on each run, because it depends on the
 * run's context. The three queries share one FROM and WHERE, so they select the same tenders and
 * differ in their columns and order. Rows are read into a table in memory, and the notice file's
 * rows also pass through a check that records findings. The process-splitting functions serve both
 * that check and the written fields.
 */
#include "modules/licitacoes/arquivos_diarios.h"

#include "engine/consulta.h"
#include "modules/licitacoes/licitacoes_comum.h"

#include <algorithm>

namespace kavro::licitacoes {
namespace {

using namespace engine;

// These names must match the .nome values set in criar: arquivoDiario looks only here, so a layout
// added there without its name here would not be recognised as a daily file.
constexpr const char* kNomes[] = {"NumeroLicitacao", "Licitacao", "DadosComplementaresLicitacao"};

// The tenders of the entity noticed in the range, or marked for the month of its first day;
// in a re-send only the marked ones. The range is the first two parameters of the statement.
std::string doPeriodo(const ContextoRemessa& contexto) {
    const std::string marcadas = std::string("A.NUMLIC IN ") + kLicitacoesDoMes;
    // The outer parentheses keep the OR inside the entity condition; without them a marked tender
    // of another entity would pass. A re-send drops the date test but still joins PERIODO, so the
    // statement has the same two leading parameters in both cases.
    return " FROM CADLIC A CROSS JOIN PERIODO P WHERE " + daEntidade() + " AND " +
           (contexto.reenvio() ? "(" + marcadas + ")"
                               : "(A.DATAE BETWEEN P.INICIO AND P.FIM OR " + marcadas + ")");
}

// The rows of a daily query: the range bound first, then the run's named values.
MontarLinhas lerPeriodo(Periodo periodo,
                        std::function<std::string(const ContextoRemessa&)> consulta) {
    // Both arguments are captured by value because the function runs after criar has returned,
    // when references to its locals would be dangling.
    return [periodo, consulta](Execucao& execucao) {
        const auto sql =
            compilarSql("WITH PERIODO AS (SELECT CAST(? AS DATE) AS INICIO, CAST(? AS DATE) AS FIM"
                        " FROM RDB$DATABASE) " +
                        consulta(execucao.contexto()));
        // The two "?" of the PERIODO clause come first in the text, so the range's start and end
        // must lead the list. The values that compilarSql found for the named parameters follow in
        // the order it gives them; swapping the groups would bind dates to the wrong places.
        db::Params valores{periodo.inicio, periodo.fim};
        for (auto& v : sql.valores(execucao.contexto()))
            valores.push_back(std::move(v));
        auto c = execucao.leitura().query(sql.texto, valores);
        // Column names are taken from the result itself, so the aliases in each SELECT are the
        // names that the fields and the check ask for. Renaming an alias means changing its
        // readers too.
        std::vector<std::string> colunas;
        for (int i = 0; i < c.columnCount(); ++i)
            colunas.push_back(c.column(i).name);
        TabelaLinhas tabela(colunas);
        while (c.next()) {
            // A database null stays nullopt instead of becoming empty text, which lets the readers
            // tell the two apart, as the PROCESSO field does with r.nulo.
            std::vector<std::optional<std::string>> linha;
            for (int i = 0; i < c.columnCount(); ++i)
                linha.push_back(c.isNull(i) ? std::nullopt : std::optional(c.text(i)));
            tabela.linha(std::move(linha));
        }
        return tabela;
    };
}

// The tests are independent and none returns early, so one tender may yield several findings, each
// with the same location text.
void Licitacao_MSG(const Registro& r, Achados& achados) {
    const QString local = localCadastroLicitacao(r);
    const std::string processo = r.nulo("PROCESSO") ? "0" : r.aparado("PROCESSO");
    if (numeroProcesso(processo) == "0")
        achados.registrar(QStringLiteral("Número do Processo Administrativo não informado"), local);
    // "-1" is the ELSE result of CLASSIF_OBJETO in the query, reached when EXECUCAO_OBRA is not
    // one of '1' to '11'.
    if (r.aparado("CLASSIF_OBJETO") == "-1")
        achados.registrar(QStringLiteral("Tipo de execução da obra não informado"), local);
    if (r.aparado("REGIME_EXEC").empty())
        achados.registrar(QStringLiteral("Tipo de execução da obra não informado"), local);
    // The query gives NATUREZA '3' only when REGISTROPRECO is not 'S' and CHAMADAPUB is 'S', which
    // is why the message names both conditions.
    if (r.aparado("MODALI") == "6" && r.aparado("NATUREZA") == "3")
        achados.registrar(
            QStringLiteral("A combinação idModalidadeLicitação = 6 e idNaturezaLicitacao = 3 "
                           "\rnão existe na tabela ModalidadeXNaturezaLicitacao.\r A licitação "
                           "não é de registro de preço e o campo \"Chamamento Público\" éstá "
                           "marcado."),
            local);
    // DTEDITAL is the column DATAE and DTABERTURA is DTENV. The comparison needs both dates, so a
    // tender lacking either is not reported here, and an opening on the day of the notice is
    // accepted.
    const auto edital = r.data("DTEDITAL"), abertura = r.data("DTABERTURA");
    if (edital && abertura && *edital > *abertura)
        achados.registrar(
            QStringLiteral("Data de Abertura é menor que a Data do Edital da Licitação."), local);
}

// The order of the push_back calls is the order in which the layouts are returned, and the header
// promises it as the writing order.
std::vector<Layout> criar(const Periodo& periodo) {
    std::vector<Layout> r;
    r.push_back({
        .nome = "NumeroLicitacao",
        .legenda = QStringLiteral("Aguarde: Gerando arquivo NumeroLicitacao.txt"),
        .linhas = lerPeriodo(periodo,
                             [](const ContextoRemessa& contexto) {
                                 // ORDER BY uses column positions, counted from the first column
                                 // that colunasLicitacao returns. Adding or moving a column in
                                 // that helper silently changes the sort here and in the other two
                                 // queries.
                                 return "SELECT " + colunasLicitacao() + ", A.NUMLIC" +
                                        doPeriodo(contexto) + " ORDER BY 2, 5, 1, 6";
                             }),
        .campos = {identificacao(), N("idSituacao", 1, fixo("1"))},
    });
    // Several codes are derived in the SELECT. A lowest-price tender gets TIPOAVAL '1' when its
    // first item has a lot and '2' when it has none. EXECUCAO_OBRA feeds two fields: '6' gives
    // CLASSIF_OBJETO '1' and REGIME_EXEC '6', while '10' gives '5' and '10'. For NATUREZA the
    // price registration is tested first, so it wins over a public call when both are marked 'S'.
    r.push_back({
        .nome = "Licitacao",
        .legenda = QStringLiteral("Aguarde: Gerando arquivo Licitacao.txt"),
        .linhas = lerPeriodo(
            periodo,
            [](const ContextoRemessa& contexto) {
                // Codes kept as text in the suite are compared as text.
                return "SELECT " + colunasLicitacao() +
                       ", A.NUMLIC, A.DATAE AS DTEDITAL, A.DTENV AS DTABERTURA, A.DISCR AS OBJETO,"
                       " COALESCE(A.VALOR, 0) AS VALOR, A.PROCESSO,"
                       " CASE WHEN UPPER(TRIM(A.DISCR7)) = 'MENOR PRECO' THEN"
                       "   CASE WHEN COALESCE((SELECT FIRST 1 TRIM(I.LOTELIC) FROM CADPROLIC I"
                       "     WHERE I.NUMLIC = A.NUMLIC ORDER BY I.ITEM), '') <> '' THEN '1' ELSE "
                       "'2'"
                       "   END"
                       "  WHEN UPPER(TRIM(A.DISCR7)) = 'MELHOR TECNICA' THEN '4'"
                       "  WHEN UPPER(TRIM(A.DISCR7)) = 'TECNICA E PRECO' THEN '6' ELSE '8'"
                       " END AS TIPOAVAL,"
                       " CASE WHEN TRIM(A.EXECUCAO_OBRA) IN ('1', '2', '3', '4') THEN '2'"
                       "  WHEN TRIM(A.EXECUCAO_OBRA) IN ('5', '6', '7') THEN '1'"
                       "  WHEN TRIM(A.EXECUCAO_OBRA) IN ('8', '9') THEN '3'"
                       "  WHEN TRIM(A.EXECUCAO_OBRA) = '10' THEN '5'"
                       "  WHEN TRIM(A.EXECUCAO_OBRA) = '11' THEN '4' ELSE '-1' END AS "
                       "CLASSIF_OBJETO,"
                       " CASE WHEN COALESCE(TRIM(A.EXECUCAO_OBRA), '') = '' THEN"
                       "   CASE WHEN A.OBRA = 'S' THEN '1' ELSE '6' END"
                       "  ELSE TRIM(A.EXECUCAO_OBRA) END AS REGIME_EXEC,"
                       " CASE WHEN A.REGISTROPRECO = 'S' THEN '2'"
                       "  WHEN COALESCE(A.CHAMADAPUB, 'N') <> 'S' THEN '1' ELSE '3' END AS "
                       "NATUREZA" +
                       doPeriodo(contexto) + " ORDER BY 5, 2, 1, 6";
            }),
        .campos = {identificacao(), DTRACO("dtEdital", 10, "DTEDITAL"),
                   DTRACO("dtAbertura", 10, "DTABERTURA"), S("tpAvaliacao", 2, "TIPOAVAL"),
                   S("idClassificacaoObjeto", 2, "CLASSIF_OBJETO"),
                   S("idRegimeExecucao", 2, "REGIME_EXEC"), S("dsObjeto", 1500, "OBJETO"),
                   S("flOrcamentoSigiloso", 1, fixo("N")), S("dsJustificativa", 250, fixo("")),
                   S("idNatureza", 2, "NATUREZA"),
                   S("nrProcessoAdministrativo", 10,
                     [](const Registro& r) {
                         // "123/2024" is written as "123"; a null process is written as "0".
                         return numeroProcesso(r.nulo("PROCESSO") ? "0" : r.aparado("PROCESSO"));
                     }),
                   N("nrAnoProcessoAdministrativo", 4,
                     [](const Registro& r) {
                         // "123/2024" gives "2024"; a process without a slash, or a null one,
                         // takes the exercise of the run.
                         return anoProcesso(r.nulo("PROCESSO") ? "0" : r.aparado("PROCESSO"),
                                            r.contexto().exercicioTexto());
                     }),
                   V("vlLicitacao", 16, "VALOR")},
        .validarLinha = Licitacao_MSG,
    });
    // Only the identification changes from row to row; the remaining fields are constants, so the
    // query needs no further tender columns.
    r.push_back({
        .nome = "DadosComplementaresLicitacao",
        .legenda = QStringLiteral("Aguarde: Gerando arquivo DadosComplementaresLicitacao.txt"),
        .linhas = lerPeriodo(periodo,
                             [](const ContextoRemessa& contexto) {
                                 return "SELECT " + colunasLicitacao() + ", A.NUMLIC" +
                                        doPeriodo(contexto) + " ORDER BY 2, 1, 6";
                             }),
        .campos = {identificacao(), S("ContratoMutuario", 1, fixo("")),
                   S("PrioridadeContratacaoME", 1, fixo("N")), S("ExclusivoEPPME", 1, fixo("N")),
                   S("CotaParticipacaoEPPME", 1, fixo("N")),
                   S("ExigeSubcontratacaoEPPME", 1, fixo("N")), S("PercentualCota", 1, fixo("")),
                   S("vlSigiloso", 1, fixo("N")), S("RecursoInternacional", 1, fixo("N")),
                   S("nrDotacaoOrcamentaria", 1, fixo("")),
                   S("dtNovaAberturaLicitacao", 1, fixo("")), S("dtCancelamento", 1, fixo("")),
                   S("flInsereMural", 1, fixo("N"))},
    });
    return r;
}

} // namespace

std::string numeroProcesso(std::string_view processo) {
    const auto barra = processo.find('/');
    return std::string(barra == std::string_view::npos ? processo : processo.substr(0, barra));
}

// Whatever follows the first slash is returned unchecked, so "123/" gives an empty year and not
// the exercise.
std::string anoProcesso(std::string_view processo, std::string_view exercicio) {
    const auto barra = processo.find('/');
    return std::string(barra == std::string_view::npos ? exercicio : processo.substr(barra + 1));
}

std::vector<Layout> arquivosDiarios(const Periodo& periodo) {
    return criar(periodo);
}

// The comparison is exact, including upper and lower case.
bool arquivoDiario(std::string_view nome) {
    for (const char* n : kNomes)
        if (nome == n) return true;
    return false;
}

} // namespace kavro::licitacoes
