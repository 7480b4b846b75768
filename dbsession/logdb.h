#pragma once
// The session-log object. The suite's database keeps its own audit log of each session's
// changes; a session only tells it who it is and whether its changes are logged, as context
// values that the procedure SET_CONTEXTO keeps for the attachment.

#include "dbsession/dadossessao.h"
#include "shell/db/connection.h"

#include <memory>
#include <string>
#include <string_view>

namespace kavro::dbsession {

// Every operation answers the same object, so calls chain. A failing statement raises the
// database's error to the caller.
class ILogDB {
public:
    virtual ~ILogDB() = default;
    // Who the session is: program, version, computer, installation kind, user, server.
    virtual ILogDB& iniciaLog() = 0;
    virtual ILogDB& logLigado() = 0;
    virtual ILogDB& logDesligado() = 0;
    // Adds a table whose changes are not logged and sends the whole list; an empty name on a
    // fresh object sends an empty list, which clears the exclusions.
    virtual ILogDB& addTabelaIgnoraLog(std::string_view tabela) = 0;
    virtual ILogDB& logNomeUsuarioKOLV(std::string_view nome) = 0;
    virtual ILogDB& logCpfUsuarioKOLV(std::string_view cpf) = 0;
};

class TLogDB final : public ILogDB {
public:
    // Sends nothing by itself: whoever opens an attachment calls iniciaLog on it, since an
    // attachment cannot be re-opened in place. std::invalid_argument without a connection.
    static std::shared_ptr<ILogDB> criar(std::shared_ptr<db::Connection> conexao,
                                         DadosSessao dados = {});

    ILogDB& iniciaLog() override;
    ILogDB& logLigado() override;
    ILogDB& logDesligado() override;
    ILogDB& addTabelaIgnoraLog(std::string_view tabela) override;
    ILogDB& logNomeUsuarioKOLV(std::string_view nome) override;
    ILogDB& logCpfUsuarioKOLV(std::string_view cpf) override;

private:
    TLogDB(std::shared_ptr<db::Connection> conexao, DadosSessao dados);
    // The value travels bound, trimmed: a quote in a folder name reaches the database intact.
    void enviar(std::string_view nome, std::string_view valor);
    std::string versaoServidor();

    std::shared_ptr<db::Connection> FConexao;
    DadosSessao FDados;
    std::string F_SESSION_EXCEPT_TABLES;
};

} // namespace kavro::dbsession
