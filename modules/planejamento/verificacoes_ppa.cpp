/*
 * Checks the month's plan movements and logs what the court would refuse, each finding with advice
 * on where to correct it. The row checks go through porMovimento, which runs a query, reports an
 * empty month as a finding of its own and hands each row to a lambda. The other routines compare
 * totals or look for missing records, and some write to a log the caller supplies. Queries pass
 * through ler, which binds the run's values by name. The bool results tell the caller whether
 * there was something to report.
 */
#include "modules/planejamento/verificacoes_ppa.h"

#include "engine/consulta.h"

#include <algorithm>
#include <array>
#include <memory>

namespace kavro::planejamento {

using namespace engine;

namespace {

// The rows of a query of the run's snapshot, the run's values bound by name.
std::unique_ptr<LinhasOrigem> ler(Execucao& e, std::string_view sql) {
    // Named parameters such as :ENTIDADE become positions, and valores supplies the run's values
    // in that same order.
    const SqlPosicional s = compilarSql(sql);
    return linhasDoCursor(e.leitura().query(s.texto, s.valores(e.contexto())));
}

// Court unit-of-measure codes.
bool unidadeAceita(const std::string& u) {
    if (u == "999") return true;
    // Compared as text, not as numbers: "1" is accepted, while "01" and an empty code are refused.
    static constexpr std::array<std::string_view, 13> kCodigos{"1", "2", "3",  "4",  "5",  "6", "7",
                                                               "8", "9", "10", "11", "12", "13"};
    return std::find(kCodigos.begin(), kCodigos.end(), u) != kCodigos.end();
}

bool umDe(const std::string& v, std::initializer_list<std::string_view> aceitos) {
    return std::find(aceitos.begin(), aceitos.end(), v) != aceitos.end();
}

bool emBranco(const Registro& r, std::string_view coluna) {
    return r.aparado(coluna).empty();
}

// A checker routine over a movement table: nothing in the month means the updater was not run.
bool semMovimento(LinhasOrigem& linhas, AchadosArquivo& achados, const char* tabela) {
    // This call already moves to the first row. When it succeeds the caller must use that row
    // before advancing again, or the first movement would go unchecked.
    if (linhas.proxima()) return false;
    // Position 0 marks a finding that belongs to no row.
    achados.registrar(0,
                      QStringLiteral("Atualização de código sequencial para o arquivo não foi "
                                     "realizado."),
                      QStringLiteral("Execute o procedimento de atualização de sequência de "
                                     "códigos.\rMÓDULO KAVRO - ATU. SEQUÊNCIAS - ") +
                          QString::fromUtf8(tabela));
    return true;
}

// Runs 'verificar' over every row of 'sql', after the no-movement check.
template <typename F>
bool porMovimento(Execucao& e, std::string_view arquivo, std::string_view sql, const char* tabela,
                  F verificar) {
    // Other kinds of entity leave before a log is opened or a query run, and count as having no
    // findings.
    if (e.contexto().tipoEntidade != 1) return false; // city halls only
    AchadosArquivo achados(e.log(), arquivo, nullptr);
    auto linhas = ler(e, sql);
    // An empty month is itself a finding, hence true.
    if (semMovimento(*linhas, achados, tabela)) return true;
    long long posicao = 0;
    // A do loop, because semMovimento has already fetched row one.
    do {
        // Rows count from 1 in the query's order, so changing an ORDER BY changes the positions
        // shown in the log.
        ++posicao;
        const Registro r(*linhas, posicao, posicao, e);
        // Ties the row's position to what 'verificar' registers, so the lambdas need not pass it.
        Achados a(achados, posicao);
        verificar(r, a);
    } while (linhas->proxima());
    return achados.algum();
}

} // namespace

// Formats an amount with two decimals, a comma, and dots between thousands. For 1234567.5 the
// whole part is "1234567": a dot goes in at index 4, then at index 1, giving "1.234.567,50".
// Inserting from the right keeps the remaining indexes valid.
QString valorMensagem(db::Decimal valor) {
    const std::string fixo = valor.rescaled(2).toFixed(2, ',');
    // The sign is set aside while grouping; otherwise "-123" would count as four characters and
    // become "-.123".
    const bool negativo = !fixo.empty() && fixo[0] == '-';
    const std::string corpo = negativo ? fixo.substr(1) : fixo;
    const auto virgula = corpo.find(',');
    std::string inteiro = corpo.substr(0, virgula);
    for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3)
        inteiro.insert(static_cast<std::size_t>(i), ".");
    return QString::fromStdString((negativo ? "-" : "") + inteiro + corpo.substr(virgula));
}

// Checks one yearly action row that the caller has already read. The three tests are independent,
// so a single row can register up to three findings.
void MovimentoAcaoAno_MSG(const Registro& r, Achados& achados) {
    // The parenthesis is left open here; each finding adds its own value and closes it.
    const QString inicio =
        QStringLiteral("MÓDULO PPA - CADASTRO DE PROGRAMAS E AÇÕES DO PPA \r(CÓDIGO LEI Nº ") +
        r.mensagem("CODLEI") + QStringLiteral(", AÇÃO Nº ") + r.mensagem("CODACAO");
    // Zero passes; only a value below zero is reported.
    if (r.decimal("METAFISICA").isNegative())
        achados.registrar(QStringLiteral("ERRO 68: A Meta Física apresenta valor negativo "),
                          inicio + QStringLiteral(", COM VALOR DA META FÍSICA ") +
                              r.mensagem("METAFISICA") + " )");
    if (r.decimal("RECURSO").isNegative())
        achados.registrar(QStringLiteral("O Recurso apresenta valor negativo "),
                          inicio + QStringLiteral(", COM VALOR DE RECURSO ") +
                              r.mensagem("RECURSO") + " )");
    // Rows of type "1" need no justification. A blank type is not "1", so it does need one.
    if (r.aparado("TIPOMOV") != "1" && emBranco(r, "NOTA"))
        achados.registrar(
            QStringLiteral("ERRO 71: Não foi informado a justificativa na lei do programa. "),
            QStringLiteral("CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI Nº ") + r.mensagem("CODLEI") +
                QStringLiteral(", AÇÃO Nº ") + r.mensagem("CODACAO") + ")");
}

// Compares two totals for the month: debits less credits in the accounts starting with 511, and
// the planned value of the actions that have movements. The ledger is filtered by EMPRESA and the
// movements by ENTIDADE, two separate values of the run.
bool MovimentoAcaoAno_INCONS(Execucao& e, AchadosArquivo& achados) {
    auto contabil = ler(e, "SELECT COALESCE(SUM(D.DEBIT), 0) - COALESCE(SUM(D.CREDI), 0)"
                           " FROM CONDIA_TCE D WHERE D.UG = :EMPRESA AND D.IE = 2"
                           " AND D.BALCO STARTING WITH '511'"
                           " AND D.DATAE BETWEEN :INICIO_MES AND :FIM_MES");
    // A sum without grouping always yields one row, and COALESCE turns an empty month into 0, so
    // the result of proxima needs no test.
    contabil->proxima();
    // Both totals are brought to two decimals, so the equality below compares cents.
    const db::Decimal debitosCreditos = contabil->decimal(0).rescaled(2);
    // The value of each action in the exercise's year of its plan.
    auto plano =
        ler(e, "SELECT COALESCE(SUM(CASE CAST(:EXERCICIO AS INTEGER) - CAST(C.ANOINI AS INTEGER)"
               " WHEN 0 THEN A.ANO1 WHEN 1 THEN A.ANO2 WHEN 2 THEN A.ANO3"
               " WHEN 3 THEN A.ANO4 END), 0) FROM PR_MOVIMENTOACAO M"
               " INNER JOIN PPA_CADASTRO C ON C.CODLEI = M.CODLEI AND C.MODULO = 'PPA'"
               " INNER JOIN PPA_ACOES A ON A.CODACAO = M.CODACAO"
               " WHERE M.IDPESSOA = :ENTIDADE"
               " AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES");
    // The CASE picks the year's column by distance from the plan's first year: exercise 2023 in a
    // plan starting in 2022 gives 1, so ANO2 is summed. Outside 0 to 3 it yields NULL, which SUM
    // skips.
    plano->proxima();
    const db::Decimal acoes = plano->decimal(0).rescaled(2);
    // Two empty sides are both 0 and therefore agree.
    if (acoes == debitosCreditos) return false;
    // The finding concerns totals, so it carries position 0 instead of a row's.
    achados.registrar(
        0,
        QStringLiteral("REGRA 5031: A soma de todas as ações do PPA de ") + valorMensagem(acoes) +
            QStringLiteral(" é diferente do total de (Débitos - Créditos) ") +
            valorMensagem(debitosCreditos) +
            QStringLiteral(" contabilizados no módulo Diário para a conta 5.1.1 - PPA-APROVADO."),
        QStringLiteral("1 - Verifique os valores informados para as ações do PPA e os valores "
                       "informados de Débito e Crédito para as contas 5.1.1 do módulo Diário "
                       "Razão.\r2 - Execute a atualização de sequência para a opção Movimento "
                       "Acão no Módulo KAVRO. \rMÓDULO PPA - CADASTRO DE AÇÕES/PROGRAMAS DO PPA E "
                       "MÓDULO DIÁRIO RAZÃO."));
    return true;
}

// Looks for programs marked 'S' in FINALISTICO with no goal. Goals hang on CODPROG while movements
// carry PROGRAMA, so the subquery goes through PPA_PROGRAMA to match them. The query returns only
// offending movements, which makes an empty result the good outcome; there is no check here for a
// month without movements.
bool ProgramaXIndicador_MSG_FECHAMENTO(Execucao& e, AchadosArquivo& achados) {
    auto linhas = ler(e, "SELECT M.PROGRAMA FROM PR_MOVIMENTOPROGRAMA M"
                         " WHERE M.IDPESSOA = :ENTIDADE AND M.FINALISTICO = 'S'"
                         " AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
                         " AND NOT EXISTS (SELECT 1 FROM PPA_METAS T"
                         "  INNER JOIN PPA_PROGRAMA P ON P.CODPROG = T.CODPROG"
                         "  WHERE P.PROGRAMA = M.PROGRAMA)"
                         " ORDER BY M.PROGRAMA, M.DTMOV");
    // Numbers the findings, since rows that pass never leave the database. It is not the
    // movement's place in the month.
    long long posicao = 0;
    // No row has been fetched yet, so this is a plain while, unlike the loop in porMovimento.
    while (linhas->proxima()) {
        ++posicao;
        const Registro r(*linhas, posicao, posicao, e);
        achados.registrar(posicao,
                          QStringLiteral("REGRA 5015: Programa da Lei do Plano Plurianual - PPA é "
                                         "Finalístico e não possui Meta informada. "),
                          QStringLiteral("Informe a meta para o programa.\rMÓDULO PPA - CADASTRO "
                                         "DE METAS/PROGRAMAS DO PPA (PROGRAMA Nº ") +
                              r.mensagem("PROGRAMA") + ")");
    }
    return posicao > 0;
}

// Reports each number from 1 to 8 that no goal uses. It reads the whole goals table, with no
// filter by month or entity, and opens its own log.
bool MedidaEsperadaObjetivoMilenio_MSG5025(Execucao& e) {
    AchadosArquivo achados(e.log(), "MedidaEsperadaObjetivoMilenio", nullptr);
    // The range in the query also protects the array below: a number outside it would index past
    // the end.
    auto linhas = ler(e, "SELECT DISTINCT OBJET_MILENIO FROM PPA_METAS"
                         " WHERE OBJET_MILENIO BETWEEN 1 AND 8");
    // Nine slots let the objective's number be the index; slot 0 stays unused.
    std::array<bool, 9> usado{};
    while (linhas->proxima())
        usado[static_cast<std::size_t>(linhas->inteiro(0))] = true;
    // If the goals name only 1 and 3, the findings are 2, 4, 5, 6, 7 and 8, each logged at its own
    // number. An empty table gives all eight.
    for (int n = 1; n <= 8; ++n)
        if (!usado[static_cast<std::size_t>(n)])
            achados.registrar(n,
                              QStringLiteral("REGRA 5025: Objetivo do milênio Nº ") +
                                  QString::number(n) +
                                  QStringLiteral(" não foi cadastrado na Meta/Indicador do PPA"),
                              QStringLiteral("Informe o objetivo do milênio para o indicador do "
                                             "PPA.\rMÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO "
                                             "PPA"));
    return achados.algum();
}

// Checks each indicator movement for its type and nature, target public, justification and unit.
// No test stops the others, so one row can gather several findings.
bool MovimentoIndicador_INCONS(Execucao& e) {
    return porMovimento(
        e, "MovimentoIndicador",
        "SELECT M.CODMETA, M.PROGRAMA, M.CODLEI, M.TIPOMOV, M.TIPOINDICADOR, M.TIPONATUREZA,"
        " M.PUBLICOALVO, M.MEDIDA, M.NOTA FROM PR_MOVIMENTOINDICADOR M"
        " WHERE M.IDPESSOA = :ENTIDADE AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
        " ORDER BY M.CODMETA, M.DTMOV, M.SEQ_ORDCRO",
        "MOVIMENTO INDICADOR", [](const Registro& r, Achados& a) {
            const QString lei = r.mensagem("CODLEI"), programa = r.mensagem("PROGRAMA"),
                          indicador = r.mensagem("CODMETA");
            // Closing half of two messages; each opens the parenthesis with its own form name and
            // the law's label.
            const QString onde = lei + QStringLiteral(", PROGRAMA Nº ") + programa +
                                 QStringLiteral(", META (INDICADOR) Nº ") + indicador + ")";
            // Type and nature are joined into one key, so "5" with "S" passes as "5S" but "5" with
            // "E" does not. A missing half also fails to match.
            if (!umDe(r.aparado("TIPOINDICADOR") + r.aparado("TIPONATUREZA"),
                      {"1E", "2E", "3E", "4E", "5S", "6S", "7H", "8H", "9H", "10H", "11H", "999O"}))
                a.registrar(QStringLiteral("ERRO 16: A combinação entre Tipo de Indicador e "
                                           "Natureza do Indicador não existe na tabela padrão do "
                                           "TCE. \rTabela padrão TCE TipoXNaturezaIndicador"),
                            QStringLiteral("MÓDULO PPA - CADASTRO DE PROGRAMAS DO PPA/LDO - "
                                           "(CÓDIGO LEI Nº ") +
                                onde);
            // A blank value and an unknown one share error 17 but get different texts, and the
            // else keeps a row from receiving both.
            const std::string publico = r.aparado("PUBLICOALVO");
            const QString ondePublico =
                QStringLiteral(
                    "MÓDULO PPA - CADASTRO DE PROGRAMAS E METAS DO PPA \r(PROGRAMA Nº ") +
                programa + QStringLiteral(", INDICADOR Nº ") + indicador + ")";
            if (publico.empty())
                a.registrar(QStringLiteral("ERRO 17: O tipo do público alvo não foi informado "
                                           "no cadastro."),
                            ondePublico);
            else if (!umDe(publico, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}))
                a.registrar(QStringLiteral("ERRO 17: O tipo do público alvo não existe na tabela "
                                           "padrão do TCE.\rTabela padrão TCE TipoPublicoAlvo"),
                            ondePublico);
            if (r.aparado("TIPOMOV") != "1" && emBranco(r, "NOTA"))
                a.registrar(QStringLiteral("ERRO 19: Não foi informado a justificativa na lei "
                                           "ligada ao indicador e programa. "),
                            QStringLiteral("MÓDULO PPA - CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI "
                                           "Nº ") +
                                lei + QStringLiteral(", PROGRAMA Nº ") + programa + ")");
            // MEDIDA is the code stored in the movement, not in the units table, so correcting a
            // unit has no effect here until the movement carries the new code.
            if (!unidadeAceita(r.aparado("MEDIDA")))
                a.registrar(QStringLiteral("ERRO 1457: Tipo de unidade de medida não informado "
                                           "ou não existe na tabela padrão do TCE. "),
                            QStringLiteral("MÓDULO PPA - CADASTRO DE UNIDADE DE MEDIDA (CÓDIGO LEI "
                                           "Nº ") +
                                onde);
        });
}

// Requires a justification for movements other than type "1", and a valid FINALISTICO mark.
bool MovimentoPrograma_MSG(Execucao& e) {
    return porMovimento(
        e, "MovimentoPrograma",
        "SELECT M.PROGRAMA, M.CODLEI, M.TIPOMOV, M.FINALISTICO, M.NOTA"
        " FROM PR_MOVIMENTOPROGRAMA M"
        " WHERE M.IDPESSOA = :ENTIDADE AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
        " ORDER BY M.PROGRAMA, M.DTMOV, M.SEQ_ORDCRO",
        "MOVIMENTO PROGRAMA", [](const Registro& r, Achados& a) {
            const QString onde = r.mensagem("CODLEI") + QStringLiteral(", PROGRAMA Nº ") +
                                 r.mensagem("PROGRAMA") + ")";
            if (r.aparado("TIPOMOV") != "1" && emBranco(r, "NOTA"))
                a.registrar(QStringLiteral("ERRO 5: Não foi informado a justificativa na lei do "
                                           "programa. "),
                            QStringLiteral("CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI Nº ") + onde);
            // Just these two capitals pass; a blank mark is refused.
            // ProgramaXIndicador_MSG_FECHAMENTO selects on 'S' alone, so a bad mark would escape
            // that check and has to be caught here.
            if (!umDe(r.aparado("FINALISTICO"), {"S", "N"}))
                a.registrar(QStringLiteral("ERRO 10: Valor inválido para o programa finalístico."),
                            QStringLiteral("CADASTRO DE PROGRAMA DO PPA/LDO (CÓDIGO LEI Nº ") +
                                onde);
        });
}

// Every finding of an action movement, its justification included, is logged under
// "MovimentoAcao": the file the clerk corrects.
bool MovimentoAcao_MSG(Execucao& e) {
    // The LEFT JOIN keeps movements whose action is not in PPA_ACOES. Their codes are still
    // checked, though the program, project and unit named in the messages then have no value to
    // show.
    return porMovimento(
        e, "MovimentoAcao",
        "SELECT M.CODACAO, M.CODLEI, M.TIPOMOV, M.NATUREZA, M.TIPOEXECUCAO, M.TIPOACAO,"
        " M.CODPRODUTO, M.MEDIDA, M.NOTA, A.PROGRAMA, A.PROJATIV, A.UNIDADE"
        " FROM PR_MOVIMENTOACAO M LEFT JOIN PPA_ACOES A ON A.CODACAO = M.CODACAO"
        " WHERE M.IDPESSOA = :ENTIDADE AND M.DTMOV BETWEEN :INICIO_MES AND :FIM_MES"
        " ORDER BY M.CODACAO, M.DTMOV, M.SEQ_ORDCRO",
        "MOVIMENTO AÇÃO", [](const Registro& r, Achados& a) {
            const QString acao = QStringLiteral("PROGRAMA Nº ") + r.mensagem("PROGRAMA") +
                                 QStringLiteral(", AÇÃO Nº ") + r.mensagem("CODACAO");
            // Shared by the three code checks below, whose advice is to call support instead of
            // naming a form to correct.
            const QString suporte =
                QStringLiteral("ENTRE EM CONTATO COM O SUPORTE KOLV. (") + acao + ")";
            // The test uses the movement's code, but the message names the action's UNIDADE, which
            // is what the clerk looks up in the units form.
            if (!unidadeAceita(r.aparado("MEDIDA")))
                a.registrar(QStringLiteral("Tipo de unidade de medida não informado ou não existe "
                                           "na tabela padrão do TCE. "),
                            QStringLiteral("MÓDULO PPA - CADASTRO DE UNIDADE DE MEDIDA (SIGLA ") +
                                r.mensagem("UNIDADE") + ")");
            if (emBranco(r, "CODPRODUTO"))
                a.registrar(QStringLiteral("Código do produto da ação não informado. "),
                            QStringLiteral("MÓDULO PPA - CADASTRO DE PROJETO E ATIVIDADE.\r(") +
                                acao + QStringLiteral(", PROJETO ATIVIDADE Nº ") +
                                r.mensagem("PROJATIV") + ")");
            const std::string natureza = r.aparado("NATUREZA");
            // A blank nature is accepted here, unlike the execution and action types below, where
            // blank is itself an error.
            if (!natureza.empty() && !umDe(natureza, {"1", "2", "3", "99"}))
                a.registrar(QStringLiteral("ERRO 36: O código da Natureza da Ação não existe na "
                                           "tabela padrão do TCE.\rTabela padrão TCE NaturezaAcao"),
                            suporte);
            if (!umDe(r.aparado("TIPOEXECUCAO"), {"1", "2", "99"}))
                a.registrar(QStringLiteral("ERRO 37: O código do Tipo de Execução da Ação não "
                                           "existe na tabela padrão do TCE.\rTabela padrão TCE "
                                           "TipoExecucaoAcao"),
                            suporte);
            if (!umDe(r.aparado("TIPOACAO"), {"1", "2", "3", "4", "5", "6", "7", "99"}))
                a.registrar(QStringLiteral("ERRO 38: O código do Tipo da Ação não existe na "
                                           "tabela padrão do TCE.\rTabela padrão TCE TipoAcao"),
                            suporte);
            // Same exemption for type "1" as in the program and indicator checks.
            if (r.aparado("TIPOMOV") != "1" && emBranco(r, "NOTA"))
                a.registrar(QStringLiteral("ERRO 41: Não foi informado a justificativa na lei "
                                           "do programa. "),
                            QStringLiteral("CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI Nº ") +
                                r.mensagem("CODLEI") + ", " + acao + ")");
        });
}

} // namespace kavro::planejamento
