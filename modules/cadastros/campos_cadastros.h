#pragma once
// Field sources that several "Cadastros" files share: the act registry as one run reads it,
// the appointing act of a secretary, a supplier's document.

#include "engine/registro.h"
#include "modules/cadastros/leiato_registro.h"

#include <optional>
#include <string>

namespace kavro::cadastros {

// The act registry, read once per run from the run's snapshot and shared by every file that
// looks act codes up.
const RegistroLeiAto& registroLeiAto(engine::Execucao& execucao);

// The court code of the ordinance (`PORT`) that appointed the row's expense authoriser, by the
// standard lookup; empty when the registry has none (an "N" field writes zeros).
std::string atoDoSecretario(const engine::Registro& r);

// The court's document type of the row's supplier (`CODTIP`): "3" CNPJ, "2" CPF, else empty.
std::string tipoDocumentoFornecedor(const engine::Registro& r);
// The supplier's document (`INSMF`) without ".", "-" and "/".
std::string documentoFornecedor(const engine::Registro& r);

} // namespace kavro::cadastros
