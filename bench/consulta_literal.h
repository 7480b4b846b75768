#pragma once
// A layout's query for one run with the run's values written in as literals, so that isql can
// fetch exactly what the generator fetches. Values are quoted as the bound ones are sent: the
// server reads each as the compared column's type.

#include "engine/consulta.h"
#include "engine/contexto.h"
#include "engine/layout.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace kavro::bench {

inline std::string consultaLiteral(const engine::Consulta& consulta,
                                   const engine::ContextoRemessa& ctx) {
    const engine::SqlPosicional sql = consulta.para(ctx);
    std::string r;
    std::size_t p = 0;
    for (char ch : sql.texto) {
        if (ch != '?') {
            r.push_back(ch);
            continue;
        }
        const db::Param v = engine::parametro(ctx, sql.parametros.at(p++));
        if (const auto* s = std::get_if<std::string>(&v)) {
            r += "'" + *s + "'";
        } else if (const auto* i = std::get_if<std::int64_t>(&v)) {
            r += "'" + std::to_string(*i) + "'";
        } else if (const auto* d = std::get_if<db::Date>(&v)) {
            char t[16];
            std::snprintf(t, sizeof t, "'%04d-%02d-%02d'", d->year, d->month, d->day);
            r += t;
        } else {
            throw std::runtime_error("parâmetro sem forma literal");
        }
    }
    return r;
}

inline std::string consultaLiteral(const engine::Layout& layout,
                                   const engine::ContextoRemessa& ctx) {
    return consultaLiteral(layout.consulta, ctx);
}

} // namespace kavro::bench
