#pragma once
// The machine's address as the suite reports it: what its own host name resolves to.

#include <string>

namespace kavro::dbsession {

// The last IPv4 address that 'hostName' resolves to, dotted; empty when it resolves to none.
std::string ultimoEnderecoIPv4(const std::string& hostName);

} // namespace kavro::dbsession
