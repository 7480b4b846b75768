// What "EmpenhoXConvenio" and "EmpenhoXConvenioSIT" share: the agreement behind each
// commitment row of the month; federal agreements (court source detail '02') by their own
// number, agreements captured by the transfer system by its number.
#pragma once

#include <string>

namespace kavro::contabil {

// The month's commitments of the entity with their agreement, among those 'filtro' keeps.
std::string conveniosDosEmpenhos(const char* filtro);

} // namespace kavro::contabil
