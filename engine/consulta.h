#pragma once
// A layout's query: SQL whose run-context values are named (":ENTIDADE", ":MES"), never
// counted by hand nor pasted. The text is written in UTF-8 in the source and reaches the server
// in Windows-1252, so that an accented literal ('%PREGÃO%') means what it says.

#include "engine/contexto.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::engine {

// The query as the server receives it: "?" in place of each name, and what each one binds.
struct SqlPosicional {
    std::string texto; // Windows-1252
    std::vector<ValorContexto> parametros;

    db::Params valores(const ContextoRemessa& contexto) const;
};

// Replaces every known ":NAME" outside literals, quoted names and comments by "?". Other
// names stay as written (local variables of an EXECUTE BLOCK); a misspelt one is refused by
// the server when the statement is prepared.
SqlPosicional compilarSql(std::string_view utf8);

class Consulta {
public:
    Consulta() = default;
    // A fixed text, compiled once.
    Consulta(const char* utf8) : fixa_(compilarSql(utf8)), temTexto_(true) {}
    Consulta(const std::string& utf8) : fixa_(compilarSql(utf8)), temTexto_(true) {}
    // A text that depends on the run (the remittance kind, the plan's years).
    Consulta(std::function<std::string(const ContextoRemessa&)> montar)
        : montar_(std::move(montar)) {}

    bool vazia() const { return !temTexto_ && !montar_; }
    SqlPosicional para(const ContextoRemessa& contexto) const;

private:
    SqlPosicional fixa_;
    bool temTexto_ = false;
    std::function<std::string(const ContextoRemessa&)> montar_;
};

// The tenders that the entity marked for the run month: the rows of a tender re-send.
// A subquery that binds the entity and the month by name.
inline constexpr const char* kLicitacoesDoMes =
    "(SELECT LM.NUMLIC FROM CADLIC LM INNER JOIN TABEMPRESA LE ON LE.EMPRESA = LM.EMPRESA"
    " WHERE LE.CODAUDESP = :ENTIDADE AND LM.ENVIOTCE = :MES)";

} // namespace kavro::engine
