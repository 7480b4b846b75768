/*
 * Gathers what identifies a session from Qt, the operating system and the configuration, and
 * derives the forms in which it is reported. doSistema starts from the struct's defaults and
 * overwrites a field only where it has something better; the free functions below work on plain
 * strings, so they need no live session.
 */
#include "dbsession/dadossessao.h"

#include "dbsession/enderecoip.h"
#include "shell/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <algorithm>
#include <cctype>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#ifndef KAVRO_VERSION
#define KAVRO_VERSION "0.0.0.0"
#endif

namespace kavro::dbsession {

namespace {

constexpr std::size_t kTamanhoUsuarioSO = 20;

std::string usuarioDoSistema() {
#ifdef _WIN32
    // The extra place is for the terminator. GetUserNameW fails when the name does not fit, and
    // the empty answer then becomes "Unknown" in doSistema.
    wchar_t nome[kTamanhoUsuarioSO + 1];
    DWORD tamanho = kTamanhoUsuarioSO + 1;
    if (!GetUserNameW(nome, &tamanho)) return {};
    return toCp1252(QString::fromWCharArray(nome));
#else
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
    return toCp1252(qEnvironmentVariable("USER"));
#endif
}

} // namespace

DadosSessao DadosSessao::doSistema(const QString& tipoConexao) {
    DadosSessao d;
    // Without an application object Qt cannot tell the program's path.
    if (QCoreApplication::instance())
        d.caminhoPrograma =
            toCp1252(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    if (const std::string versao = KAVRO_VERSION; !versao.empty()) d.versaoPrograma = versao;
    const QString host = QSysInfo::machineHostName();
    d.nomeComputador = toCp1252(host);
    d.enderecoIp = ultimoEnderecoIPv4(host.toStdString());
    // A blank setting keeps the default "TERMINAL".
    if (!tipoConexao.trimmed().isEmpty()) d.tipoConexao = toCp1252(tipoConexao);
    d.usuarioSO = usuarioSOOuDesconhecido(usuarioDoSistema());
    return d;
}

// The extension is sought in the file name only, in upper case, so "C:\x.dll\app.exe" gives "N"
// and "C:\x\app.dll" gives "S". The double backslash is sought in the whole path.
std::string sessaoWeb(std::string_view caminhoPrograma) {
    std::string nome = nomePrograma(caminhoPrograma);
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool biblioteca = nome.find(".DLL") != std::string::npos;
    const bool compartilhamento = caminhoPrograma.find("\\\\") != std::string_view::npos;
    return biblioteca || compartilhamento ? "S" : "N";
}

std::string nomePrograma(std::string_view caminhoPrograma) {
    const auto barra = caminhoPrograma.find_last_of("/\\");
    return std::string(barra == std::string_view::npos ? caminhoPrograma
                                                       : caminhoPrograma.substr(barra + 1));
}

std::string computador(std::string_view nome, std::string_view enderecoIp) {
    if (nome.empty()) return std::string(enderecoIp);
    if (enderecoIp.empty()) return std::string(nome);
    return std::string(nome) + " (" + std::string(enderecoIp) + ")";
}

std::string usuarioSOOuDesconhecido(std::string_view lido) {
    // Windows-1252 has one byte per character, so size() counts characters: 20 pass, 21 give
    // "Unknown".
    if (lido.empty() || lido.size() > kTamanhoUsuarioSO) return "Unknown";
    return std::string(lido);
}

} // namespace kavro::dbsession
