#pragma once
// The fields of a court layout as the court's table lists them: kind, name, width, source.
//   S("nmOrgao", 80, "NOME")            a text column, cut to 80
//   N("nrAnoAplicacao", 4, exercicio)   a value of the run's context
//   N("cdSubElemento", 2, fixo("00"))   a constant
//   V("vlSaldo", 16, [](const Registro& r) { ... })   a value worked out from the row
//   Bruto("tpOrcamento", fixo("1"))     written as it is, no formatting
// The kind is the builder's name, so a kind that does not exist cannot be written.

#include "engine/contexto.h"
#include "engine/registro.h"
#include "engine/ret.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace kavro::engine {

struct Fixo {
    std::string texto; // Windows-1252
};
// A constant of the court's table; the text is written in UTF-8 in the source.
Fixo fixo(std::string_view utf8);

// A value worked out for the row; std::nullopt is a missing piece: the field is written empty
// whatever its kind, and the fields after it keep their places.
using FuncaoCampo = std::function<std::optional<std::string>(const Registro&)>;

struct Coluna {
    std::string nome;
};

class FonteCampo {
public:
    FonteCampo(const char* coluna) : fonte_(Coluna{coluna}) {}
    FonteCampo(ValorContexto valor) : fonte_(valor) {}
    FonteCampo(Fixo valor) : fonte_(std::move(valor)) {}
    template <typename F>
    requires std::invocable<const F&, const Registro&> &&
        (!std::is_convertible_v<F, const char*>)FonteCampo(F funcao) {
        using R = std::invoke_result_t<const F&, const Registro&>;
        if constexpr (std::is_same_v<R, std::optional<std::string>>)
            fonte_ = FuncaoCampo(std::move(funcao));
        else
            fonte_ = FuncaoCampo(
                [f = std::move(funcao)](const Registro& r) -> std::optional<std::string> {
                    return std::string(f(r));
                });
    }

    const Coluna* coluna() const { return std::get_if<Coluna>(&fonte_); }
    const ValorContexto* contexto() const { return std::get_if<ValorContexto>(&fonte_); }
    const Fixo* constante() const { return std::get_if<Fixo>(&fonte_); }
    const FuncaoCampo* funcao() const { return std::get_if<FuncaoCampo>(&fonte_); }

private:
    std::variant<Coluna, ValorContexto, Fixo, FuncaoCampo> fonte_;
};

struct Campo {
    std::string_view nome; // the court's field name, for messages
    TipoCampo tipo = TipoCampo::S;
    bool bruto = false; // written as the source gives it, without the formatter
    int tamanho = 0;
    FonteCampo fonte;
    // Exercises in which the court's layout has this field (0: no bound).
    int desdeAno = 0;
    int ateAno = 0;

    bool existeEm(int exercicio) const {
        return (desdeAno == 0 || exercicio >= desdeAno) && (ateAno == 0 || exercicio <= ateAno);
    }
};

Campo S(std::string_view nome, int tamanho, FonteCampo fonte);
Campo N(std::string_view nome, int tamanho, FonteCampo fonte);
Campo NDIR(std::string_view nome, int tamanho, FonteCampo fonte);
Campo V(std::string_view nome, int tamanho, FonteCampo fonte);
Campo Q(std::string_view nome, int tamanho, FonteCampo fonte);
Campo Q_1(std::string_view nome, int tamanho, FonteCampo fonte);
Campo D(std::string_view nome, int tamanho, FonteCampo fonte);
Campo DTRACO(std::string_view nome, int tamanho, FonteCampo fonte);
Campo DSBarra(std::string_view nome, int tamanho, FonteCampo fonte);
Campo CPFSemPontos(std::string_view nome, int tamanho, FonteCampo fonte);
Campo Bruto(std::string_view nome, FonteCampo fonte);

// A field that the court's layout has only from one exercise on, or only up to one.
Campo desde(int ano, Campo campo);
Campo ate(int ano, Campo campo);

// A column whose NULL is a missing piece (the suite has no row for it): the field is written
// empty, so that the fields after it keep their places.
FonteCampo vazioSeNulo(std::string coluna);

// The entity's court code, S 7, written first by most layouts.
Campo codigoEntidade(std::string_view nome = "idPessoa");

// A layout's field list: single fields and groups of fields (a split code) side by side.
class ListaCampos {
public:
    struct Grupo {
        Grupo(Campo c) { campos.push_back(std::move(c)); }
        Grupo(std::vector<Campo> cs) : campos(std::move(cs)) {}
        std::vector<Campo> campos;
    };
    ListaCampos() = default;
    ListaCampos(std::initializer_list<Grupo> grupos);
    const std::vector<Campo>& campos() const { return campos_; }
    bool empty() const { return campos_.empty(); }
    std::size_t size() const { return campos_.size(); }
    auto begin() const { return campos_.begin(); }
    auto end() const { return campos_.end(); }

private:
    std::vector<Campo> campos_;
};

} // namespace kavro::engine
