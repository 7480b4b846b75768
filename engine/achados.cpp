#include "engine/achados.h"

namespace kavro::engine {

void AchadosArquivo::registrar(long long linha, const QString& descricao, const QString& resolver) {
    if (parar_ && parar_->load() == 1) return;
    log_.Gravar_Erro(arquivo_, descricao, static_cast<int>(linha), resolver);
    ++quantos_;
}

} // namespace kavro::engine
