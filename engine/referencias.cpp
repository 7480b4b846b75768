/*
 * Loads three lookup maps, each with one query inside a function handed to Execucao, which shares
 * the result under a text key. Map keys are trimmed on loading, so a lookup has to trim its values
 * too, as autorizador does.
 */
#include "engine/referencias.h"

#include "shell/util_texto.h"

namespace kavro::engine {
namespace {

std::string aparado(const db::Cursor& c, int i) {
    return util::Aparado(c.text(i));
}

} // namespace

const EventosPcasp& eventosPcasp(Execucao& execucao) {
    return execucao.compartilhado<EventosPcasp>("eventosPcasp", [&] {
        auto r = std::make_unique<EventosPcasp>();
        auto c = execucao.sessao().conexaoPcasp().query(
            "SELECT EVENTO, EVENTO_TCE, SUBSTRING(CODIGOAUDESP FROM 1 FOR 4) FROM EVENTO"
            " WHERE UF = 'PR' AND ANO >= 2013");
        while (c.next())
            r->emplace(aparado(c, 0), EventoPcasp{aparado(c, 1), aparado(c, 2)});
        // Until this point the unique_ptr frees the map if the query or a row throws; release then
        // hands it over to compartilhado.
        return r.release();
    });
}

const Autorizadores& autorizadores(Execucao& execucao) {
    return execucao.compartilhado<Autorizadores>("autorizadores", [&] {
        auto r = std::make_unique<Autorizadores>();
        auto c = execucao.leitura().query(
            "SELECT PODER, ORGAO, UNIDADE, CPF FROM TABAUTORIZADOR ORDER BY CODIGO");
        // emplace ignores a key already present, so with rows ordered by CODIGO the lowest CODIGO
        // of a unit wins.
        while (c.next())
            r->emplace(ChaveUnidade{aparado(c, 0), aparado(c, 1), aparado(c, 2)},
                       util::Documento_Sem_Pontuacao(aparado(c, 3)));
        return r.release();
    });
}

std::optional<std::string> autorizador(Execucao& execucao, std::string_view poder,
                                       std::string_view orgao, std::string_view unidade) {
    const auto& a = autorizadores(execucao);
    const auto it =
        a.find(ChaveUnidade{std::string(util::Apara(poder)), std::string(util::Apara(orgao)),
                            std::string(util::Apara(unidade))});
    // No value means the unit has no row; a row with a blank CPF gives an empty string instead.
    if (it == a.end()) return std::nullopt;
    return it->second;
}

const OrigensReceita& origensReceita(Execucao& execucao) {
    return execucao.compartilhado<OrigensReceita>("origensReceita", [&] {
        auto r = std::make_unique<OrigensReceita>();
        auto c = execucao.leitura().query("SELECT CODRE, CODRE_ORIGEM, TIPO FROM RECTAB");
        while (c.next())
            r->emplace(aparado(c, 0), OrigemReceita{aparado(c, 1), aparado(c, 2)});
        return r.release();
    });
}

} // namespace kavro::engine
