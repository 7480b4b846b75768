/*
 * Runs the kAtoLdo sub-select as a query of its own against RDB$DATABASE, Firebird's one-row
 * system table, and returns its value as text.
 */
#include "layouts/planejamento/atos_planejamento.h"

#include "engine/consulta.h"

namespace kavro::planejamento {

std::string atoLdo(engine::Execucao& execucao) {
    const auto sql = engine::compilarSql(std::string("SELECT ") + kAtoLdo + " FROM RDB$DATABASE");
    auto c = execucao.leitura().query(sql.texto, sql.valores(execucao.contexto()));
    return c.next() ? c.text(0) : std::string();
}

} // namespace kavro::planejamento
