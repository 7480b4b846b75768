/*
 * Asks the system resolver for the IPv4 addresses of a host name and keeps the last one in the
 * order the resolver lists them. A failure at any step gives an empty string, not an exception.
 */
#include "dbsession/enderecoip.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace kavro::dbsession {

std::string ultimoEnderecoIPv4(const std::string& hostName) {
    if (hostName.empty()) return {};
#ifdef _WIN32
    // Winsock answers nothing before it is started; each start is paired with a cleanup.
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return {};
    // Declared after a successful start, so its destructor runs on each return below, once the
    // list has been freed.
    struct Limpeza {
        ~Limpeza() { WSACleanup(); }
    } limpeza;
#endif
    addrinfo dica{};
    dica.ai_family = AF_INET;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (getaddrinfo(hostName.c_str(), nullptr, &dica, &lista) != 0 || !lista) return {};
    std::string ultimo;
    for (const addrinfo* a = lista; a; a = a->ai_next) {
        if (a->ai_family != AF_INET || !a->ai_addr) continue;
        char texto[INET_ADDRSTRLEN] = {};
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        // Each success overwrites the one before; an address that cannot be converted leaves it
        // standing.
        if (inet_ntop(AF_INET, &ipv4->sin_addr, texto, sizeof texto)) ultimo = texto;
    }
    freeaddrinfo(lista);
    return ultimo;
}

} // namespace kavro::dbsession
