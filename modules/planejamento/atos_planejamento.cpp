/*
 * Runs the header's act sub-selects on their own and returns the code as text, for callers that
 * need it outside a larger query. A missing financial programming act is also recorded as a
 * finding.
 */
#include "modules/planejamento/atos_planejamento.h"

#include "engine/consulta.h"

namespace kavro::planejamento {

namespace {

// RDB$DATABASE has exactly one row, so the sub-select is evaluated once and a missing act arrives
// as a NULL column, not as an absent row. The named EXERCICIO is filled from the run's context.
std::string codigoDoAto(engine::Execucao& execucao, const char* subconsulta) {
    const auto sql =
        engine::compilarSql(std::string("SELECT ") + subconsulta + " FROM RDB$DATABASE");
    auto c = execucao.leitura().query(sql.texto, sql.valores(execucao.contexto()));
    return c.next() ? c.text(0) : std::string();
}

} // namespace

std::string atoLdo(engine::Execucao& execucao) {
    return codigoDoAto(execucao, kAtoLdo);
}

std::string ProgramacaoFinanceira_MSG271(engine::Execucao& execucao,
                                         engine::AchadosArquivo& achados) {
    std::string codigo = codigoDoAto(execucao, kAtoProgramacaoFinanceira);
    if (codigo.empty())
        achados.registrar(0,
                          QStringLiteral("ERRO 271: Não foi criado a lei diversa de Instrumento de "
                                         "Programação Financeira."),
                          QStringLiteral("MÓDULO PPA - CADASTRO DE LEIS DIVERSAS - CRIAR A LEI "
                                         "DIVERSA UTILIZANDO O ESCOPO = \"Instrumento de "
                                         "Programação Financeira\""));
    return codigo;
}

} // namespace kavro::planejamento
