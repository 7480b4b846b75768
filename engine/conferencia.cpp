/*
 * Checks a layout's readings against the connected database by preparing their statements and
 * inspecting outputs or plans, without fetching rows. conferirLayout collects problems and goes on
 * after a failed preparation, while planosDoLayout lets such a failure reach its caller.
 * conferirPlanos builds on planosDoLayout and turns what the plan rules report into messages.
 * Readings are numbered from 1 throughout.
 */
#include "engine/conferencia.h"

#include "engine/marcador.h"
#include "engine/plano.h"
#include "shell/apperror.h"
#include "shell/cp1252.h"
#include "shell/util_texto.h"

namespace kavro::engine {
std::vector<std::string> conferirLayout(const Layout& layout, db::Transaction& transacao,
                                        const ContextoRemessa& contexto) {
    std::vector<std::string> problemas;
    const std::string nome(layout.nome);
    int numero = 0;
    for (const Passo& passo : layout.passos()) {
        // Counted before the in-memory skip, so later queries keep their place: when reading 2 is
        // built in memory, the next one is still reading 3.
        ++numero;
        const std::string onde = nome + " (leitura " + std::to_string(numero) + ")";
        if (passo.linhas) continue; // rows built in memory: their columns are the code's own
        std::vector<std::string> saidas;
        try {
            const SqlPosicional sql = passo.consulta.para(contexto);
            db::Statement s = transacao.prepare(sql.texto);
            for (const auto& c : s.columns())
                saidas.push_back(c.name);
        } catch (const std::exception& e) {
            problemas.push_back(onde + ": a consulta não prepara: " + textoDoErro(e).toStdString());
            // Without the query's outputs the column checks below could only repeat this failure,
            // so the next reading is taken.
            continue;
        }
        auto existe = [&](const std::string& coluna) {
            for (const auto& s : saidas)
                if (util::Mesmo_Nome(s, coluna)) return true;
            return false;
        };
        // Only sources that are columns are looked up; coluna() gives null for the others.
        for (const Campo& c : passo.campos)
            if (const Coluna* k = c.fonte.coluna(); k && !existe(k->nome))
                problemas.push_back(onde + ": o campo " + std::string(c.nome) + " lê a coluna " +
                                    k->nome + ", que a consulta não tem.");
        if (!passo.marca.vazia()) {
            for (const auto& k : passo.marca.chaves)
                if (!existe(k.consulta))
                    problemas.push_back(onde + ": a marca de envio lê a coluna " + k.consulta +
                                        ", que a consulta não tem.");
            try {
                transacao.prepare(utf8ToCp1252(Marcador::sql(passo.marca, 2)));
            } catch (const std::exception& e) {
                problemas.push_back(
                    onde + ": a marca de envio não prepara: " + textoDoErro(e).toStdString());
            }
        }
    }
    return problemas;
}

std::vector<PlanoLeitura> planosDoLayout(const Layout& layout, db::Transaction& transacao,
                                         const ContextoRemessa& contexto) {
    std::vector<PlanoLeitura> planos;
    int numero = 0;
    for (const Passo& passo : layout.passos()) {
        ++numero;
        if (passo.linhas) continue;
        db::Statement s = transacao.prepare(passo.consulta.para(contexto).texto);
        planos.push_back({numero, s.plan(), s.plan(true)});
    }
    return planos;
}

std::vector<std::string> conferirPlanos(const Layout& layout, db::Transaction& transacao,
                                        const ContextoRemessa& contexto) {
    std::vector<std::string> achados;
    // A declared plan returns before anything is prepared, so a query that fails to prepare goes
    // unnoticed here and is left to conferirLayout.
    if (!layout.planoAceito.empty()) return achados;
    // The detailed tree serves only to find the tables behind the streams; the message quotes the
    // shorter plan.
    for (const PlanoLeitura& p : planosDoLayout(layout, transacao, contexto))
        for (const std::string& a : plano::problemas(p.plano, plano::tabelasDosFluxos(p.detalhado)))
            achados.push_back(std::string(layout.nome) + " (leitura " + std::to_string(p.leitura) +
                              "): " + a + "\n  " + p.plano);
    return achados;
}

} // namespace kavro::engine
