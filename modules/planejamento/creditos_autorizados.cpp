/*
 * Supplies a subquery for the act and a field source that strips line breaks; 'tipoLei' is pasted
 * into the SQL as text, so it must be a column name, not a value.
 */
#include "modules/planejamento/creditos_autorizados.h"

namespace kavro::planejamento {

std::string atoDaAutorizacao(const char* tipoLei) {
    return std::string("(SELECT FIRST 1 L.CODIGO FROM PR_LEIATO L WHERE L.ESCOPO = ") + tipoLei +
           " AND COALESCE(L.EXCLUIDO_SIMAM, 'N') = 'N'"
           " AND L.ANOINICIAL = CAST(:EXERCICIO AS VARCHAR(4)) ORDER BY L.CODIGO)";
}

engine::FonteCampo semQuebras(std::string coluna) {
    return [coluna = std::move(coluna)](const engine::Registro& r) {
        std::string texto = r.texto(coluna);
        // A lone CR or LF stays.
        for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i))
            texto.erase(i, 2);
        return texto;
    };
}

} // namespace kavro::planejamento
