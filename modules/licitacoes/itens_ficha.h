#pragma once
// The budget allocation (`CADPROLIC.FICHA`) of the tenders' items, corrected by hand: the
// items whose allocation the court receives, the allocations a tender's entity may use, and
// the allocation written to one item.

#include "shell/db/connection.h"

#include <QString>

#include <optional>
#include <vector>

namespace kavro::licitacoes {

struct ItemFicha {
    int NUMLIC = 0;
    int ITEM = 0;
    QString PROCLIC;
    int NUMPRO = 0;
    int ANO = 0;
    QString LICIT;
    int EMPRESA = 0;
    QString CADPRO;
    QString DISC1; // the product's description
    std::optional<int> FICHA;
};

// The items of the tenders that carry allocations (all but price registrations that are not
// works), by year, process and item.
std::vector<ItemFicha> lerItensFicha(db::Connection& conexao);

// An allocation of the finder: its number and what identifies it for the clerk.
struct FichaDespesa {
    int FICHA = 0;
    QString ORGAO, UNIDADE;
    QString FUNCIONAL; // function.subfunction.programme.action
    QString NATUREZA;  // category, group, modality and element
};
// The entity's allocations, by number.
std::vector<FichaDespesa> lerFichasDespesa(db::Connection& conexao, int empresa);

// The allocation as typed, when it is a number the entity's allocations hold. The files read
// an item's allocation within the tender's entity, so another entity's number is refused too.
std::optional<int> fichaDaEntidade(db::Connection& conexao, int empresa, const QString& digitada);
inline const QString kFichaInexistente = QStringLiteral("Número de Ficha não Existe");

// Writes the item's allocation at once.
void gravarFichaItem(db::Connection& conexao, int numlic, int item, int ficha);

} // namespace kavro::licitacoes
