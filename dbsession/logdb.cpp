/*
 * Turns each operation of the session log into a call of SET_CONTEXTO with one name and one value.
 * All of them pass through enviar, which trims the value and binds it; the table list is the only
 * state that grows between calls.
 */
#include "dbsession/logdb.h"

#include "shell/util_texto.h"

#include <stdexcept>

namespace kavro::dbsession {

std::shared_ptr<ILogDB> TLogDB::criar(std::shared_ptr<db::Connection> conexao, DadosSessao dados) {
    if (!conexao) throw std::invalid_argument("Obrigado informar a conexão!!!");
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<ILogDB>(new TLogDB(std::move(conexao), std::move(dados)));
}

TLogDB::TLogDB(std::shared_ptr<db::Connection> conexao, DadosSessao dados)
    : FConexao(std::move(conexao)), FDados(std::move(dados)) {}

void TLogDB::enviar(std::string_view nome, std::string_view valor) {
    FConexao->execute("EXECUTE PROCEDURE SET_CONTEXTO(?, ?)",
                      {std::string(nome), std::string(util::Apara(valor))});
}

std::string TLogDB::versaoServidor() {
    auto r =
        FConexao->query("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE");
    return r.next() ? r.text(0) : std::string();
}

// The values go one by one, so an error part way leaves the earlier ones sent and the later ones
// not.
ILogDB& TLogDB::iniciaLog() {
    enviar("SESSION_WEB", sessaoWeb(FDados.caminhoPrograma));
    enviar("SESSION_PROCESSO_CAM", FDados.caminhoPrograma);
    enviar("SESSION_PROCESSO_NOME", nomePrograma(FDados.caminhoPrograma));
    enviar("SESSION_PROCESSO_VRS", FDados.versaoPrograma);
    enviar("SESSION_COMPUTADOR", computador(FDados.nomeComputador, FDados.enderecoIp));
    enviar("SESSION_TIPOCNX", FDados.tipoConexao);
    enviar("SESSION_USER_SO", FDados.usuarioSO);
    enviar("SESSION_CONECTADO_FB", versaoServidor());
    return *this;
}

ILogDB& TLogDB::logLigado() {
    enviar("SESSION_LOG", "S");
    return *this;
}

ILogDB& TLogDB::logDesligado() {
    enviar("SESSION_LOG", "N");
    return *this;
}

ILogDB& TLogDB::addTabelaIgnoraLog(std::string_view tabela) {
    // The object keeps the list because each call sends it whole: adding "A" and then "B" sends
    // "A" and then "A;B".
    if (!util::Apara(F_SESSION_EXCEPT_TABLES).empty()) F_SESSION_EXCEPT_TABLES += ';';
    F_SESSION_EXCEPT_TABLES += util::Apara(tabela);
    enviar("SESSION_EXCEPT_TABLES", F_SESSION_EXCEPT_TABLES);
    return *this;
}

ILogDB& TLogDB::logNomeUsuarioKOLV(std::string_view nome) {
    enviar("SESSION_USER", nome);
    return *this;
}

ILogDB& TLogDB::logCpfUsuarioKOLV(std::string_view cpf) {
    enviar("SESSION_CPF", cpf);
    return *this;
}

} // namespace kavro::dbsession
