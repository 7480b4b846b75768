/*
 * Builds a run's session from the base data module; two of its connections are fetched on demand
 * through a reference, so dm must outlive it.
 */
#include "engine/sessaotdm.h"

namespace kavro::engine {

Sessao sessaoDe(TDM& dm) {
    Sessao s;
    s.conexao = dm.Conexao();
    s.conexaoAnt = [&dm]() -> db::Connection& { return dm.ConexaoAnt(); };
    s.conexaoPcasp = [&dm]() -> db::Connection& { return dm.ConexaoPCASP(); };
    s.exercicio = dm.CadCli().FExercicio;
    if (s.exercicio.empty()) s.exercicio = dm.config().yearText().toStdString();
    s.pastaDados = dm.config().dataFolder();
    return s;
}

} // namespace kavro::engine
