/*
 * Keeps the program's layout declarations and refuses wrong ones. Layouts arrive from static
 * initialisers, where an escaping exception would end the program, so refusals are gathered as
 * text and thrown whenever the program's registry is asked for.
 */
#include "engine/layout.h"

#include "engine/catalogo.h"

#include <memory>

namespace kavro::engine {
namespace {

struct Programa {
    RegistroLayouts registro;
    std::string recusas;
};

Programa& programa() {
    static Programa p;
    return p;
}

} // namespace

std::vector<Passo> Layout::passos() const {
    std::vector<Passo> r;
    // A layout that has only further readings gets no main step, so the first of those leads.
    if (!consulta.vazia() || linhas)
        r.push_back(Passo{consulta, linhas, campos, validarLinha, marca});
    r.insert(r.end(), maisPassos.begin(), maisPassos.end());
    return r;
}

void RegistroLayouts::registrar(Layout layout) {
    const std::string nome(layout.nome);
    if (!catalogo::encontrar(layout.nome))
        throw LayoutInvalido("O layout \"" + nome + "\" não está no catálogo de arquivos.");
    if (encontrar(layout.nome))
        throw LayoutInvalido("O layout \"" + nome + "\" foi declarado duas vezes.");
    if (!layout.sempreVazio && layout.consulta.vazia() && !layout.linhas &&
        layout.maisPassos.empty())
        throw LayoutInvalido("O layout \"" + nome + "\" não tem consulta nem linhas.");
    if (layout.sempreVazio && (!layout.consulta.vazia() || !layout.campos.empty()))
        throw LayoutInvalido("O layout \"" + nome + "\" é sempre vazio e não pode ter campos.");
    layouts_.push_back(std::make_unique<Layout>(std::move(layout)));
}

const Layout* RegistroLayouts::encontrar(std::string_view nome) const {
    for (const auto& l : layouts_)
        if (l->nome == nome) return l.get();
    return nullptr;
}

std::vector<const Layout*> RegistroLayouts::todos() const {
    std::vector<const Layout*> r;
    for (const auto& l : layouts_)
        r.push_back(l.get());
    return r;
}

const RegistroLayouts& layoutsDoPrograma() {
    const Programa& p = programa();
    if (!p.recusas.empty()) throw LayoutInvalido(p.recusas);
    return p.registro;
}

bool registrarLayout(Layout layout) {
    Programa& p = programa();
    try {
        p.registro.registrar(std::move(layout));
    } catch (const LayoutInvalido& e) {
        // One refusal per line, so a single start reports them together.
        if (!p.recusas.empty()) p.recusas += "\n";
        p.recusas += e.what();
    }
    return true;
}

} // namespace kavro::engine
