#include "engine/layout.h"

#include "engine/tdmgerar.h"

#include <map>

namespace kavro::engine {
namespace {

std::map<std::string, Layout, std::less<>>& registro() {
    static std::map<std::string, Layout, std::less<>> layouts;
    return layouts;
}

} // namespace

Campo campo(std::string_view tipo, std::string_view nome, int tamanho, std::string_view coluna) {
    return Campo{nome, tipo, tamanho, coluna, {}};
}

Campo campo(std::string_view tipo, std::string_view nome, int tamanho,
            std::function<std::string(const Registro&, const TDmGerar&)> valor) {
    return Campo{nome, tipo, tamanho, {}, std::move(valor)};
}

Campo codigoEntidade(std::string_view nome) {
    return campo("S", nome, 7, [](const Registro&, const TDmGerar& g) { return g.IDPESSOA; });
}

bool registrarLayout(Layout layout) {
    const std::string nome(layout.nome);
    return registro().emplace(nome, std::move(layout)).second;
}

const Layout* encontrarLayout(std::string_view nome) {
    const auto it = registro().find(nome);
    return it == registro().end() ? nullptr : &it->second;
}

} // namespace kavro::engine
