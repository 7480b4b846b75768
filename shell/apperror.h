#pragma once
// Error presentation: turns what the database layer and the program raise into the
// Portuguese explanations the clerks read. `AppException` serves errors nobody caught;
// `Traduzir_Erro_Banco` explains a change the database refused. Both only decide texts
// here; the message sink (message boxes or standard error) shows them.

#include "shell/db/connection.h"
#include "shell/messagesink.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kavro {

// A failure of an in-memory dataset (missing field, field of another type, empty dataset,
// key violation in a change set, ...): the data-set class of the error presentation.
class DataSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error; // UTF-8 text
};

// A text or number that could not be converted (dates, numbers typed by the user).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error; // UTF-8 text
};

struct MensagemErro {
    MessageKind tipo = MessageKind::Information;
    QString texto; // "\r" breaks lines
    QString titulo;
    bool operator==(const MensagemErro&) const = default;
};

// How a lost connection is recovered after its message.
enum class Reconexao {
    Nenhuma,
    Reabrir,                  // close and open the main connection again
    MostrarParametrosReabrir, // show the connection's parameters (account masked), then reopen
};

struct DecisaoErro {
    std::vector<MensagemErro> mensagens; // empty: nothing is shown
    Reconexao reconexao = Reconexao::Nenhuma;
};

// What the program lends the presentation to reconnect; empty members are skipped.
struct ContextoErro {
    std::function<void()> reconectar;              // closes and reopens the main connection
    std::function<db::ConnectParams()> parametros; // the main connection's parameters
    QString contatoSuporte = QStringLiteral("Suporte Kavro\rsuporte@kavro.com.br");
    bool sobDepurador = false;
};

// The text of an error's what(): the server's Windows-1252 or our own UTF-8.
QString textoDoErro(const std::exception& e);

// Embedded Firebird holds a database file for one process: another program (a second copy
// of this one, or a module of the suite) has it open. "Database already opened with engine
// instance, incompatible with current".
inline constexpr std::intptr_t kGdsBancoAbertoPorOutroPrograma = 335545107;
// What the clerk can do about it.
QString explicacaoBancoAbertoPorOutroPrograma();

// Decides the messages for 'e' (no side effects).
DecisaoErro decidirAppException(const std::exception& e, const ContextoErro& contexto = {});

// The parameter list shown before a reconnection: "name=value" per line, the account's user
// name and password replaced by eleven asterisks wherever they occur.
QString parametrosMascarados(const db::ConnectParams& p);

// Shows the message of an error that no code caught, then reconnects when it says so.
// Never throws: a failing reconnection is shown in its turn.
void AppException(const std::exception& e, const ContextoErro& contexto = {},
                  MessageSink& sink = messages());
// The same for the current exception (inside a catch block).
void AppException(std::exception_ptr e, const ContextoErro& contexto = {},
                  MessageSink& sink = messages());

// What the translator may read from the database: a private connection opened on demand
// (closed before returning) and the context restriction of the client parameters.
struct ConexaoTraducao {
    std::function<std::shared_ptr<db::Connection>()> abrir;
    std::string filtroDB; // FiltraDB("A", "AND"); empty without contexts
};

// The messages for the text of a refused change, in the order they are shown.
std::vector<MensagemErro> Traduzir_Erro_Banco(const QString& texto,
                                              const ConexaoTraducao& conexao = {});
// Shows them through the sink.
void apresentarErroBanco(const QString& texto, const ConexaoTraducao& conexao = {},
                         MessageSink& sink = messages());

void mostrar(const std::vector<MensagemErro>& mensagens, MessageSink& sink = messages());

} // namespace kavro
