/*
 * Turns the run's context into the forms the engine needs: parameter names, bound values and text
 * for fields. One table serves the name lookups in both directions, while parametro and
 * textoContexto each switch over the same enumeration. A new value therefore needs a row in the
 * table and a case in both switches.
 */
#include "engine/contexto.h"

#include "shell/util_texto.h"

#include <array>
#include <cstdio>
#include <utility>

namespace kavro::engine {
namespace {

// Pads with zeros but never cuts: 3 at width 2 gives "03", while 1234 at width 3 stays "1234".
std::string digitos(int valor, int largura) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*d", largura, valor);
    return b;
}

constexpr std::array<std::pair<ValorContexto, std::string_view>, 8> kNomes{{
    {ValorContexto::Entidade, "ENTIDADE"},
    {ValorContexto::Empresa, "EMPRESA"},
    {ValorContexto::Exercicio, "EXERCICIO"},
    {ValorContexto::Mes, "MES"},
    {ValorContexto::NumeroMes, "NUMERO_MES"},
    {ValorContexto::TipoEntidade, "TIPO_ENTIDADE"},
    {ValorContexto::InicioMes, "INICIO_MES"},
    {ValorContexto::FimMes, "FIM_MES"},
}};

} // namespace

std::string ContextoRemessa::mesTexto() const {
    return digitos(mes, 2);
}
std::string ContextoRemessa::exercicioTexto() const {
    return digitos(exercicio, 4);
}
std::string ContextoRemessa::empresaTexto() const {
    return digitos(empresa, 3);
}
db::Date ContextoRemessa::inicioMes() const {
    return db::Date{exercicio, mes, 1};
}
db::Date ContextoRemessa::fimMes() const {
    // The year is passed too because February's length depends on it.
    return db::Date{exercicio, mes, db::Date::daysInMonth(exercicio, mes)};
}

std::string_view nomeParametro(ValorContexto valor) {
    for (const auto& [v, nome] : kNomes)
        if (v == valor) return nome;
    return {};
}

// 'valor' is written only on a match, so after false it still holds what the caller put there.
bool valorContextoPorNome(std::string_view nome, ValorContexto& valor) {
    for (const auto& [v, n] : kNomes)
        if (util::Mesmo_Nome(nome, n)) {
            valor = v;
            return true;
        }
    return false;
}

// The bound type depends on the value asked for: in March, Mes binds the text "03" and NumeroMes
// the integer 3.
db::Param parametro(const ContextoRemessa& c, ValorContexto valor) {
    switch (valor) {
    case ValorContexto::Entidade:
        return c.entidade;
    case ValorContexto::Empresa:
        return db::param(c.empresa);
    case ValorContexto::Exercicio:
        return db::param(c.exercicio);
    case ValorContexto::Mes:
        return c.mesTexto();
    case ValorContexto::NumeroMes:
        return db::param(c.mes);
    case ValorContexto::TipoEntidade:
        return db::param(c.tipoEntidade);
    case ValorContexto::InicioMes:
        return c.inicioMes();
    case ValorContexto::FimMes:
        return c.fimMes();
    }
    // Reached only by a number outside the enumeration, since each listed value returns above.
    return db::Null{};
}

// Entity number 1 becomes "001" here, though parametro binds it as the integer 1.
std::string textoContexto(const ContextoRemessa& c, ValorContexto valor) {
    switch (valor) {
    case ValorContexto::Entidade:
        return c.entidade;
    case ValorContexto::Empresa:
        return c.empresaTexto();
    case ValorContexto::Exercicio:
        return c.exercicioTexto();
    case ValorContexto::Mes:
        return c.mesTexto();
    case ValorContexto::NumeroMes:
        return std::to_string(c.mes);
    case ValorContexto::TipoEntidade:
        return std::to_string(c.tipoEntidade);
    case ValorContexto::InicioMes:
        return c.inicioMes().toText();
    case ValorContexto::FimMes:
        return c.fimMes().toText();
    }
    return {};
}

} // namespace kavro::engine
