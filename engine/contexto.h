#pragma once
// The context of one remittance run: which entity, month, kind and exercise it generates.
// Fixed before the run starts and read by every layout, never changed by one.

#include "engine/catalogo.h"
#include "shell/db/value.h"

#include <string>
#include <string_view>

namespace kavro::engine {

struct ContextoRemessa {
    std::string entidade; // `IDPESSOA`: the entity's court organ code (TABEMPRESA.CODAUDESP)
    int empresa = 0;      // the suite's entity number (TABEMPRESA.EMPRESA)
    int mes = 1;          // run month, 1 to 12
    catalogo::TipoRemessa tipo = catalogo::TipoRemessa::Mensal;
    int tipoEntidade = 1; // `TIPO_IDPESSOA`: TABEMPRESA.TIPO, 1 = city hall
    int exercicio = 0;    // the four-digit exercise year (CADCLI.MEXER)

    std::string mesTexto() const;       // "03"
    std::string exercicioTexto() const; // "2024"
    std::string empresaTexto() const;   // "001"
    bool mensal() const { return tipo == catalogo::TipoRemessa::Mensal; }
    bool abertura() const { return tipo == catalogo::TipoRemessa::Abertura; }
    bool encerramento() const { return tipo == catalogo::TipoRemessa::Encerramento; }
    bool reenvio() const { return tipo == catalogo::TipoRemessa::Reenvio; }
    db::Date inicioMes() const;
    db::Date fimMes() const;
};

// The values of the run's context that a query binds by name (":ENTIDADE") and that a field
// writes. One name, one meaning, one type everywhere.
enum class ValorContexto {
    Entidade,     // :ENTIDADE      text, the court code
    Empresa,      // :EMPRESA       integer, the suite's entity number
    Exercicio,    // :EXERCICIO     integer year; written as four digits
    Mes,          // :MES           text, two digits
    NumeroMes,    // :NUMERO_MES    integer 1 to 12
    TipoEntidade, // :TIPO_ENTIDADE integer
    InicioMes,    // :INICIO_MES    date, first day of the run month
    FimMes,       // :FIM_MES       date, last day of the run month
};

// Field sources that read like the court's table: N("nrAnoAplicacao", 4, exercicio).
inline constexpr ValorContexto entidade = ValorContexto::Entidade;
inline constexpr ValorContexto empresa = ValorContexto::Empresa;
inline constexpr ValorContexto exercicio = ValorContexto::Exercicio;
inline constexpr ValorContexto mes = ValorContexto::Mes;
inline constexpr ValorContexto tipoEntidade = ValorContexto::TipoEntidade;

// The parameter name of a value, without the colon ("ENTIDADE").
std::string_view nomeParametro(ValorContexto valor);
// The value whose parameter name is 'nome' (case-insensitive); false when there is none.
bool valorContextoPorNome(std::string_view nome, ValorContexto& valor);
// The value bound to a query.
db::Param parametro(const ContextoRemessa& contexto, ValorContexto valor);
// The value as a field receives it (Windows-1252 text in the database layer's forms).
std::string textoContexto(const ContextoRemessa& contexto, ValorContexto valor);

} // namespace kavro::engine
