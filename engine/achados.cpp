/*
 * Logs and counts a file's findings; the short overload supplies the file's own name, and a
 * cancelled run neither logs nor counts.
 */
#include "engine/achados.h"

namespace kavro::engine {

void AchadosArquivo::registrar(long long linha, const QString& descricao, const QString& resolver) {
    registrar(linha, descricao, resolver, arquivo_);
}

void AchadosArquivo::registrar(long long linha, const QString& descricao, const QString& resolver,
                               const QString& outroArquivo) {
    if (parar_ && parar_->load() == 1) return;
    log_.Gravar_Erro(outroArquivo, descricao, static_cast<int>(linha), resolver);
    ++quantos_;
}

} // namespace kavro::engine
