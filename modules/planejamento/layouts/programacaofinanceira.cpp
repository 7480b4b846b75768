// "ProgramacaoFinanceira": the financial programming of the exercise: in January the monthly
// disbursement schedule per source and the monthly transfer schedule, every month the
// programming movements the journal booked in the month.

#include "engine/layout.h"
#include "modules/planejamento/atos_planejamento.h"

#include <array>

namespace kavro::layouts {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// A movement without source cannot be placed in the court's programming; the line is still
// written.
void ProgramacaoFinanceira_MSG(const Registro& r, Achados& achados) {
    if (!r.aparado("FONTE").empty()) return;
    achados.registrar(QStringLiteral("CAMPO FONTE DE RECURSO DO TCE NÃO RELACIONADO AO CÓDIGO DE "
                                     "APLICAÇÃO DO KOLV."),
                      QStringLiteral("MÓDULO KAVRO - RELACIONAMENTO DE CÓDIGO DE APLICAÇÃO COM A "
                                     "FONTE PADRÃO DO TCE."));
}

constexpr std::array<const char*, 12> kDesembolso = {
    "VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
    "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};
constexpr std::array<const char*, 12> kTransferencia = {
    "TJAN", "TFEV", "TMAR", "TABR", "TMAI", "TJUN", "TJUL", "TAGO", "TSET", "TOUT", "TNOV", "TDEZ"};

// One reading per month of a schedule's column: (ordem, operacao, mes, fonte, valor).
std::string cronograma(int ordem, const char* operacao, const std::string& fonte,
                       const char* tabela, const std::array<const char*, 12>& colunas,
                       const char* agrupar) {
    std::string sql;
    for (std::size_t m = 0; m < colunas.size(); ++m) {
        sql += " UNION ALL SELECT " + std::to_string(ordem) + ", " + operacao + ", " +
               std::to_string(m + 1) + ", " + fonte + ", SUM(C." + colunas[m] + ") FROM " + tabela +
               " C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA" +
               " WHERE E.CODAUDESP = :ENTIDADE" + agrupar;
    }
    return sql;
}

// The journal's programming movements of the entity in the run month of the exercise:
// 7.2.3.1.1.02 (operation 5) and 7.2.3.1.1.03 (operation 6), per source, as the absolute
// balance. The entity's programming lines (IE 4) are few: read through their own index, the
// date "+ 0" keeps the month's date index from being combined with it for each entity row.
constexpr const char* kMovimentos =
    "SELECT 3, CASE WHEN A.BALCO STARTING WITH '7231102' THEN 5 ELSE 6 END,"
    " EXTRACT(MONTH FROM A.DATAE), A.VINCODIGO,"
    " ABS(SUM(COALESCE(A.DEBIT, 0)) - SUM(COALESCE(A.CREDI, 0)))"
    " FROM CONDIA_TCE A INNER JOIN TABEMPRESA E ON E.EMPRESA = A.UG"
    " WHERE E.CODAUDESP = :ENTIDADE AND A.IE = 4"
    " AND A.DATAE + 0 BETWEEN :INICIO_MES AND :FIM_MES"
    " AND (A.BALCO STARTING WITH '7231102' OR A.BALCO STARTING WITH '7231103')"
    " GROUP BY CASE WHEN A.BALCO STARTING WITH '7231102' THEN 5 ELSE 6 END,"
    " EXTRACT(MONTH FROM A.DATAE), A.VINCODIGO";

std::string programacao(const ContextoRemessa& contexto) {
    std::string linhas = kMovimentos;
    // The schedules of the whole year are sent once, with January.
    if (contexto.mes == 1)
        linhas +=
            cronograma(1, "4", "C.VINCODIGO", "CRODES", kDesembolso, " GROUP BY C.VINCODIGO") +
            cronograma(2, "1", "'001'", "CROTRAN", kTransferencia, "");
    return std::string("SELECT X.OPERACAO, X.MES, X.FONTE, X.VALOR, ") +
           planejamento::kAtoProgramacaoFinanceira +
           " AS ATO FROM (SELECT 0 AS ORDEM, 0 AS OPERACAO, 0 AS MES, CAST(NULL AS VARCHAR(5))"
           " AS FONTE, CAST(0 AS NUMERIC(18,2)) AS VALOR FROM RDB$DATABASE WHERE 1 = 0"
           " UNION ALL " +
           linhas + ") X WHERE X.VALOR <> 0 ORDER BY X.ORDEM, X.MES, X.FONTE, X.OPERACAO";
}

// Without the act the lines are still written, with the act field empty and the file
// flagged with errors.
void atoDaProgramacao(Execucao& execucao, AchadosArquivo& achados) {
    planejamento::ProgramacaoFinanceira_MSG271(execucao, achados);
}

const bool registrado = registrarLayout({
    .nome = "ProgramacaoFinanceira",
    .legenda = QStringLiteral("Programação Financeira."),
    .verificacao = atoDaProgramacao,
    .consulta = Consulta(programacao),
    .campos =
        {
            codigoEntidade(),
            Bruto("nrLeiAto", "ATO"),
            N("tpOperacao", 2, "OPERACAO"),
            N("nrMes", 2, "MES"),
            N("nrAnoAplicacao", 4, exercicio),
            S("cdFonte", 5, "FONTE"),
            V("vlOperacao", 16, "VALOR"),
        },
    .validarLinha = ProgramacaoFinanceira_MSG,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::layouts
