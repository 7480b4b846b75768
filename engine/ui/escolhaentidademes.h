#pragma once
// The entity and month choices that the generator and the inconsistency checker share: the
// entities in the suite's order, "001 - NAME", stopping with a warning at the first one without
// a court code; the months as the suite writes them.

#include <QStringList>

class QComboBox;

namespace kavro {
class Entidades;
}

namespace kavro::engine::ui {

// "01 - Janeiro " ... "12 - Dezembro", spaces as the suite has them.
const QStringList& nomesDosMeses();

// Fills 'combo' (item data: the entity number); answers whether every entity went in.
bool preencherEntidades(QComboBox* combo, const Entidades& entidades);

} // namespace kavro::engine::ui
