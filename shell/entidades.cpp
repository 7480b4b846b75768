#include "shell/entidades.h"

#include <cstdio>

namespace kavro {
namespace {

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    return s.substr(b);
}

} // namespace

std::string Entidade::numero() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", empresa);
    return buf;
}

void Entidades::carregar(db::Connection& conexao) {
    lista_.clear();
    auto r = conexao.query("SELECT EMPRESA, NOME, CODAUDESP, TIPO, PODER, CGC, TRAVA, "
                           "TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA ASC");
    while (r.next()) {
        Entidade e;
        e.empresa = static_cast<int>(r.integer(0));
        e.nome = trimmed(r.text(1));
        e.codaudesp = trimmed(r.text(2));
        e.tipo = static_cast<int>(r.integer(3));
        e.poder = trimmed(r.text(4));
        e.cgc = trimmed(r.text(5));
        if (!r.isNull(6)) e.trava = r.date(6);
        if (!r.isNull(7)) e.travadiario = r.date(7);
        lista_.push_back(std::move(e));
    }
}

const Entidade* Entidades::porNumero(int empresa) const {
    for (const auto& e : lista_)
        if (e.empresa == empresa) return &e;
    return nullptr;
}

std::string Entidades::codAudesp(int empresa) const {
    const Entidade* e = porNumero(empresa);
    return e ? e->codaudesp : std::string();
}

int Entidades::tipo(int empresa) const {
    const Entidade* e = porNumero(empresa);
    return e ? e->tipo : 0;
}

} // namespace kavro
