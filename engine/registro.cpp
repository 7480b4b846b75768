/*
 * Finds columns by name for the row's accessors and turns their text into trimmed or Unicode form.
 */
#include "engine/registro.h"

#include "shell/cp1252.h"
#include "shell/db/dberror.h"
#include "shell/util_texto.h"

namespace kavro::engine {

int Registro::indice(std::string_view coluna) const {
    const int i = linhas_.coluna(coluna);
    // Stops an unknown name before linhas_ is read with a negative index; temColuna asks without
    // throwing.
    if (i < 0)
        throw db::DbError("Coluna " + std::string(coluna) + " não existe na consulta.", 0, {});
    return i;
}

std::string Registro::aparado(std::string_view coluna) const {
    return std::string(util::Apara(texto(coluna)));
}

QString Registro::mensagem(std::string_view coluna) const {
    return fromCp1252(aparado(coluna));
}

} // namespace kavro::engine
