/*
 * Loads the entity table into memory and answers lookups from that copy by linear search.
 * carregar() must run first; until then the lookups find nothing.
 */
#include "shell/entidades.h"

#include "shell/util_texto.h"

#include <cstdio>

namespace kavro {
std::string Entidade::numero() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", empresa);
    return buf;
}

void Entidades::carregar(db::Connection& conexao) {
    // Emptied before the query, so a failed query leaves no entities. Pointers handed out by
    // porNumero() become invalid here.
    lista_.clear();
    auto r = conexao.query("SELECT EMPRESA, NOME, CODAUDESP, TIPO, PODER, CGC, TRAVA, "
                           "TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA ASC");
    while (r.next()) {
        Entidade e;
        // Columns are read by position: the SELECT list and these indexes must change together.
        e.empresa = static_cast<int>(r.integer(0));
        e.nome = util::Aparado(r.text(1));
        e.codaudesp = util::Aparado(r.text(2));
        e.tipo = static_cast<int>(r.integer(3));
        e.poder = util::Aparado(r.text(4));
        e.cgc = util::Aparado(r.text(5));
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
    // 0 can also mean an entity whose TIPO is NULL.
    return e ? e->tipo : 0;
}

} // namespace kavro
