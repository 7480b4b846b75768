/*
 * Compiles a query written with named context values into positional SQL and supplies the values
 * to bind. compilarSql scans the text once, copying literals, quoted names and comments unchanged
 * so that a colon inside them is not taken for a parameter. The placeholders and the parametros
 * list grow together and valores follows that list, so both must keep the same order.
 */
#include "engine/consulta.h"

#include "shell/cp1252.h"

namespace kavro::engine {
namespace {

bool inicioDeNome(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool parteDeNome(char c) {
    return inicioDeNome(c) || (c >= '0' && c <= '9');
}

// Copies a quoted literal or name starting at 'i' (doubled quotes stay inside); answers the
// position after it.
std::size_t copiarCitacao(std::string_view s, std::size_t i, std::string& out) {
    const char aspa = s[i];
    out.push_back(s[i++]);
    while (i < s.size()) {
        out.push_back(s[i]);
        if (s[i++] == aspa) {
            // A doubled quote is content: in 'D''OESTE' the scan passes the middle pair and ends
            // at the last quote.
            if (i < s.size() && s[i] == aspa) {
                out.push_back(s[i++]);
                continue;
            }
            break;
        }
    }
    return i;
}

} // namespace

db::Params SqlPosicional::valores(const ContextoRemessa& contexto) const {
    db::Params p;
    p.reserve(parametros.size());
    for (ValorContexto v : parametros)
        p.push_back(parametro(contexto, v));
    return p;
}

SqlPosicional compilarSql(std::string_view utf8) {
    SqlPosicional r;
    std::string& out = r.texto;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (c == '\'' || c == '"') {
            i = copiarCitacao(utf8, i, out);
        } else if (c == '-' && i + 1 < utf8.size() && utf8[i + 1] == '-') {
            const std::size_t fim = utf8.find('\n', i);
            const std::size_t ate = fim == std::string_view::npos ? utf8.size() : fim;
            out.append(utf8.substr(i, ate - i));
            i = ate;
        } else if (c == '/' && i + 1 < utf8.size() && utf8[i + 1] == '*') {
            // The search starts after the opening pair, so its star cannot also close the comment.
            const std::size_t fim = utf8.find("*/", i + 2);
            const std::size_t ate = fim == std::string_view::npos ? utf8.size() : fim + 2;
            out.append(utf8.substr(i, ate - i));
            i = ate;
        } else if (c == ':' && i + 1 < utf8.size() && inicioDeNome(utf8[i + 1])) {
            std::size_t fim = i + 1;
            while (fim < utf8.size() && parteDeNome(utf8[fim]))
                ++fim;
            ValorContexto v;
            // A repeated name is pushed again: ":MES" used twice gives two "?" and two Mes
            // entries.
            if (valorContextoPorNome(utf8.substr(i + 1, fim - i - 1), v)) {
                out.push_back('?');
                r.parametros.push_back(v);
            } else {
                out.append(utf8.substr(i, fim - i));
            }
            i = fim;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    // Converted only after the scan, which can work on UTF-8 because the characters it looks for
    // are all ASCII.
    r.texto = utf8ToCp1252(r.texto);
    return r;
}

SqlPosicional Consulta::para(const ContextoRemessa& contexto) const {
    // A built text is compiled at each call, since it can change with the run.
    if (montar_) return compilarSql(montar_(contexto));
    return fixa_;
}

} // namespace kavro::engine
