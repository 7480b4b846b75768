/*
 * Turns the law code in a row into the court's act code through the act registry, either directly
 * or wrapped as a field source for a layout.
 */
#include "modules/planejamento/atos_ppa.h"

#include "modules/cadastros/campos_cadastros.h"

namespace kavro::planejamento {

std::string codigoAto(const engine::Registro& r, const Ato& a) {
    if (r.nulo(a.lei)) return {};
    const std::string tag = a.colunaTag ? r.aparado(a.colunaTag) : std::string(a.tag);
    const auto& registro = cadastros::registroLeiAto(r.execucao());
    const std::string lei = std::to_string(r.inteiro(a.lei));
    std::optional<int> codigo;
    // This lookup leaves the year out but requires the exclusion mark to be "N"; the other one
    // passes a year, taken from the row or from the exercise.
    if (a.qualquerAno)
        codigo = registro.localizar("KOLV_CODIGO;TB;EXCLUIDO_SIMAM", {lei, tag, "N"});
    else
        codigo = registro.codigoAto(r.inteiro(a.lei), tag,
                                    a.colunaAno ? r.aparado(a.colunaAno)
                                                : r.contexto().exercicioTexto());
    return codigo ? std::to_string(*codigo) : std::string();
}

engine::FonteCampo ato(Ato a) {
    // The description is captured by copy, but its strings are only pointers, so they must outlive
    // the field; literals do.
    return [a](const engine::Registro& r) { return codigoAto(r, a); };
}

engine::FonteCampo atoAlteracao(Ato a) {
    return [a](const engine::Registro& r) {
        const std::string tipo = r.aparado("TIPOMOV");
        return tipo == "1" || tipo == "3" ? std::string() : codigoAto(r, a);
    };
}

} // namespace kavro::planejamento
