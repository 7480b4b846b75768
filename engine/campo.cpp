/*
 * Builds the Campo values that make up a layout's field list. The builders named after a kind set
 * name, kind, width and source; desde(), ate() and numerado() then take a finished field and
 * return it with one more property, so they can be nested. ListaCampos flattens single fields and
 * groups into one sequence. A field keeps its name as a view, so the text passed in must outlive
 * it.
 */
#include "engine/campo.h"

#include "shell/cp1252.h"

namespace kavro::engine {
namespace {

Campo campo(TipoCampo tipo, std::string_view nome, int tamanho, FonteCampo fonte) {
    return Campo{nome, tipo, false, tamanho, std::move(fonte)};
}

} // namespace

Fixo fixo(std::string_view utf8) {
    return Fixo{utf8ToCp1252(utf8)};
}

Campo S(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::S, nome, tamanho, std::move(fonte));
}
Campo N(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::N, nome, tamanho, std::move(fonte));
}
Campo NDIR(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::NDIR, nome, tamanho, std::move(fonte));
}
Campo V(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::V, nome, tamanho, std::move(fonte));
}
Campo Q(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::Q, nome, tamanho, std::move(fonte));
}
Campo Q_1(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::Q_1, nome, tamanho, std::move(fonte));
}
Campo D(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::D, nome, tamanho, std::move(fonte));
}
Campo DTRACO(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::DTRACO, nome, tamanho, std::move(fonte));
}
Campo DSBarra(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::DSBarra, nome, tamanho, std::move(fonte));
}
Campo CPFSemPontos(std::string_view nome, int tamanho, FonteCampo fonte) {
    return campo(TipoCampo::CPFSemPontos, nome, tamanho, std::move(fonte));
}
Campo Bruto(std::string_view nome, FonteCampo fonte) {
    return Campo{nome, TipoCampo::Outro, true, 0, std::move(fonte)};
}

// The bound is inclusive: with 2015 the field exists in 2015 but not in 2014.
Campo desde(int ano, Campo c) {
    c.desdeAno = ano;
    return c;
}
Campo ate(int ano, Campo c) {
    c.ateAno = ano;
    return c;
}

OrigemNumero atualizacao(std::string_view item, std::string colunaMes) {
    return OrigemNumero{std::string(item), {}, std::move(colunaMes), false};
}

OrigemNumero atualizacaoDaRemessa(std::string_view item) {
    OrigemNumero o = atualizacao(item);
    o.segueRemessa = true;
    return o;
}

OrigemNumero janela(std::string_view caminho) {
    return OrigemNumero{{}, std::string(caminho), {}, false};
}

// A fixed origin becomes a function that answers the same for each row, so origemNumero has a
// single form to read.
Campo numerado(Campo c, OrigemNumero origem) {
    return numerado(std::move(c),
                    OrigemPorLinha([o = std::move(origem)](const Registro&) { return o; }));
}

Campo numerado(Campo c, OrigemPorLinha origem) {
    // Held by a shared pointer to const, so copies of the field point to the same function.
    c.origemNumero = std::make_shared<const OrigemPorLinha>(std::move(origem));
    return c;
}

FonteCampo vazioSeNulo(std::string coluna) {
    return [coluna = std::move(coluna)](const Registro& r) -> std::optional<std::string> {
        // Tested before texto() is asked, so a NULL leaves as nullopt and not as text.
        if (r.nulo(coluna)) return std::nullopt;
        return r.texto(coluna);
    };
}

Campo codigoEntidade(std::string_view nome) {
    return S(nome, 7, entidade);
}

ListaCampos::ListaCampos(std::initializer_list<Grupo> grupos) {
    // Elements of an initializer_list are const, so the fields are copied. One field followed by a
    // group of two gives three entries, in the order written.
    for (const auto& g : grupos)
        campos_.insert(campos_.end(), g.campos.begin(), g.campos.end());
}

} // namespace kavro::engine
