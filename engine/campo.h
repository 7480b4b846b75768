#pragma once
// The fields of a court layout as the court's table lists them: kind, name, width, source.
//   S("nmOrgao", 80, "NOME")            a text column, cut to 80
//   N("nrAnoAplicacao", 4, exercicio)   a value of the run's context
//   N("cdSubElemento", 2, fixo("00"))   a constant
//   V("vlSaldo", 16, [](const Registro& r) { ... })   a value worked out from the row
//   Bruto("tpOrcamento", fixo("1"))     written as it is, no formatting
// The kind is the builder's name, so a kind that does not exist cannot be written.
//
// A number the suite does not keep, given by the chronological updater or by a completion
// window, is declared as such by wrapping its field, in one line:
//   numerado(N("nrLiquidacao", 9, "LIQSEQ_ORDCRONOL"), atualizacao("Liquidação"))
//   numerado(N("nrLiquidacao", 9, "SEQ_ORIG"), atualizacao("Liquidação", "MES_ORIG"))
//   numerado(N("nrLiquidacao", 9, "LIQSEQ"), janela("Módulo Contábil >> Liquid. de RAP"))
// A row whose number is missing (NULL, blank or zero) never reaches the court: the engine
// writes the file empty, with errors, and reports every such row with where its number comes
// from ("execute Atualizar Seq. Arquivos, item Liquidação, mês 01").

#include "engine/contexto.h"
#include "engine/registro.h"
#include "engine/ret.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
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

// Where a number the suite does not keep comes from: an item of the chronological updater
// ("Atualizar Seq. Arquivos") run for a month, or a completion window the clerk fills.
struct OrigemNumero {
    std::string item;      // the updater item's caption (UTF-8), "Liquidação"; empty: a window
    std::string janela;    // the window's menu path (UTF-8), "Módulo Contábil >> Liquid. de RAP"
    std::string colunaMes; // column with the numbered record's month (1 to 12); empty: the run's
    // The item numbers by remittance kind (the journal): an opening is numbered as month 01 of
    // "Abertura de Exercício", a closing as month 12 of "Encerramento de Exercício".
    bool segueRemessa = false;
};
// The updater item, by its caption in the updater window. 'colunaMes' when the number is that
// of a record of another month (the settlement a reversal reverses).
OrigemNumero atualizacao(std::string_view item, std::string colunaMes = {});
// The journal's item, numbered by remittance kind.
OrigemNumero atualizacaoDaRemessa(std::string_view item);
// The completion window, by its menu path.
OrigemNumero janela(std::string_view caminho);
// The origin of each row's number, when it depends on the row.
using OrigemPorLinha = std::function<OrigemNumero(const Registro&)>;

struct Campo {
    std::string_view nome; // the court's field name, for messages
    TipoCampo tipo = TipoCampo::S;
    bool bruto = false; // written as the source gives it, without the formatter
    int tamanho = 0;
    FonteCampo fonte;
    // Exercises in which the court's layout has this field (0: no bound).
    int desdeAno = 0;
    int ateAno = 0;
    // Set by numerado(): the field is a number that the updater or a window gives.
    std::shared_ptr<const OrigemPorLinha> origemNumero;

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

// A field whose number the updater or a completion window gives (see the top of this file).
Campo numerado(Campo campo, OrigemNumero origem);
Campo numerado(Campo campo, OrigemPorLinha origem);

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
