#include "sequencing/registroabertura.h"

#include "sequencing/seqgerencia.h"
#include "shell/apperror.h"
#include "shell/tdm.h"

namespace kavro::seq {

void atualizarRegistroNaAbertura(TDM& dm, MessageSink& sink) {
    try {
        auto conexao = dm.Conexao();
        if (!conexao) return; // an offline session has no register to keep
        TDmSeqGerencia gerencia(conexao, dm.CadCli().FExercicio, sink);
        gerencia.abrir(dm.CadCli().FCNPJ); // its own failures are shown by the manager
    } catch (const std::exception& e) {
        // Reading the entities failed before the manager could say why: the error
        // presentation explains it and the program starts with the register as it was.
        AppException(e, {}, sink);
    }
}

} // namespace kavro::seq
