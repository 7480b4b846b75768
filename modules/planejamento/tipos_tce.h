#pragma once
// The court's code lists the planning windows offer in their choosers, by the key the caller
// gives ("UNIDADE_MEDIDA", "OBJETIVO_MILENIO", "PUBLICO_ALVO"), and the indicator types with
// the nature each one belongs to.

#include <QString>

#include <vector>

namespace kavro::planejamento {

struct TipoTce {
    int codigo;
    QString descricao;
};

// Empty for a key the court does not have.
const std::vector<TipoTce>& tiposTce(const QString& chave);

struct TipoNaturezaIndicador {
    int tipo;
    QString natureza; // "E", "S", "H" or "O"
};

const std::vector<TipoNaturezaIndicador>& tiposNaturezaIndicador();
// The names shown beside the list, as the court words them.
const QStringList& nomesTiposIndicador();
const QStringList& nomesNaturezasIndicador();

} // namespace kavro::planejamento
