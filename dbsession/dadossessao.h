#pragma once
// Who this session is, as the suite's database records it beside its audit log: the program,
// the computer, the installation kind and the operating-system user. Text is Windows-1252,
// the connection's character set.

#include <QString>

#include <string>
#include <string_view>

namespace kavro::dbsession {

struct DadosSessao {
    std::string caminhoPrograma; // full path of the program file, native separators
    std::string versaoPrograma = "0.0.0.0";
    std::string nomeComputador;
    std::string enderecoIp;
    std::string tipoConexao = "TERMINAL";
    std::string usuarioSO = "Unknown";

    // The values of this process and machine; 'tipoConexao' is the configuration's "Tipo".
    static DadosSessao doSistema(const QString& tipoConexao);
};

// "S" when the program runs as a library (".DLL") or from a network share ("\\server\..."),
// where the suite's web side runs it; else "N".
std::string sessaoWeb(std::string_view caminhoPrograma);
// The file name after the last separator of either kind.
std::string nomePrograma(std::string_view caminhoPrograma);
// "name (address)", or the one of them that is known.
std::string computador(std::string_view nome, std::string_view enderecoIp);
// The suite's column holds 20 characters: a longer or unread name is "Unknown".
std::string usuarioSOOuDesconhecido(std::string_view lido);

} // namespace kavro::dbsession
