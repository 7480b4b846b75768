/*
 * Derives field texts from a row's columns: the act code from PORT, the document type from CODTIP,
 * the document from INSMF.
 */
#include "modules/cadastros/campos_cadastros.h"
#include "shell/util_texto.h"

#include "engine/execucao.h"

#include <algorithm>

namespace kavro::cadastros {

const RegistroLeiAto& registroLeiAto(engine::Execucao& execucao) {
    return execucao.compartilhado<RegistroLeiAto>("RegistroLeiAto", [&] {
        return new RegistroLeiAto(RegistroLeiAto::carregar(execucao.leitura()));
    });
}

std::string atoDoSecretario(const engine::Registro& r) {
    if (r.nulo("PORT")) return {};
    return registroLeiAto(r.execucao())
        .textoCodigoAto(r.inteiro("PORT"), "TABAUTORIZADOR", r.contexto().exercicioTexto());
}

std::string tipoDocumentoFornecedor(const engine::Registro& r) {
    // The suite writes the kind with or without its leading zero.
    std::string tipo = r.aparado("CODTIP");
    // When there is nothing but zeros, or no text, the search gives npos and min limits the erase
    // to the whole string. "01" becomes "1", and "00" becomes empty.
    tipo.erase(0, std::min(tipo.find_first_not_of('0'), tipo.size()));
    if (tipo == "1") return "3";
    if (tipo == "2") return "2";
    return {};
}

std::string documentoFornecedor(const engine::Registro& r) {
    return util::Documento_Sem_Pontuacao(r.texto("INSMF"));
}

} // namespace kavro::cadastros
