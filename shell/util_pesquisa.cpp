#include "shell/util_pesquisa.h"

#include "shell/cp1252.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace kavro::util {

FiltroPesquisa Filtro_Pesquisa(std::string_view campo, const QString& texto) {
    const QStringList pedacos = texto.split(u';');
    FiltroPesquisa filtro;
    for (qsizetype i = 0; i < pedacos.size(); ++i) {
        // The last piece keeps its blanks: "SILVA " asks for the word SILVA.
        const bool ultimo = i + 1 == pedacos.size();
        const QString pedaco = (ultimo ? pedacos[i] : pedacos[i].trimmed()).toUpper();
        const QString padrao = i == 0 ? pedaco + u'%' : u'%' + pedaco + u'%';
        std::string valor = toCp1252(padrao);
        // Firebird would type the value after the column and refuse a longer pattern.
        const std::string tipo =
            "VARCHAR(" + std::to_string(std::max<std::size_t>(1, valor.size())) + ")";
        if (i > 0) filtro.condicao += " AND ";
        filtro.condicao += " (Upper(";
        filtro.condicao += campo;
        filtro.condicao += ") like CAST(? AS " + tipo + "))";
        filtro.valores.emplace_back(std::move(valor));
    }
    return filtro;
}

} // namespace kavro::util
