#pragma once
// One record line of a court file, assembled from a layout's field list: every field formatted
// by its kind, kept from splitting the record, followed by "|". The fields' sources are
// resolved once per reading, so each row costs only the formatting.

#include "engine/achados.h"
#include "engine/campo.h"
#include "engine/linhasorigem.h"
#include "engine/registro.h"

#include <string>
#include <vector>

namespace kavro::engine {

class MontagemLinha {
public:
    MontagemLinha(const ListaCampos& campos, const LinhasOrigem& linhas,
                  const ContextoRemessa& contexto);
    // Appends the row's fields to 'linha' (without the line ending). Values that cannot stand
    // in their field are repaired and recorded in 'achados'. 'atual' names the field being
    // formatted while it is, for a message when the formatter refuses a value.
    void montar(const Registro& registro, Achados& achados, std::string& linha,
                const Campo*& atual);

private:
    struct Resolvido {
        const Campo* campo;
        int coluna = -1;   // a column of the rows
        bool fixo = false; // a context value or a constant, in 'texto'
        std::string texto;
    };
    std::vector<Resolvido> campos_;
    std::string valor_;
};

} // namespace kavro::engine
