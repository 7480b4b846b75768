#pragma once
// Opening the base data module from "--ini", with the messages the command line prints.

#include "shell/messagesink.h"
#include "shell/tdm.h"

#include <memory>
#include <string>

namespace kavro::cli {

// The KOLV.INI named by '--ini' (a file or its folder); the usual search without it.
QString configPath(const std::string& iniOption);

// Opens the program's data; nullptr after printing why it could not.
std::unique_ptr<TDM> openSession(const std::string& iniOption, bool connect = true);

// The entity an "--entidade 001" names; nullptr after printing why there is none.
const Entidade* entidadeDoArgumento(TDM& dm, const std::string& argumento);

// The run's messages on the console (the journal-lock warning); questions take their default.
class ConsoleSink : public MessageSink {
public:
    void show(MessageKind, const QString& text, const QString&) override;
    bool ask(const QString&, bool padrao, const QString&) override { return padrao; }
};

// Text of the program's own (UTF-8) from the database's Windows-1252.
std::string utf8(const std::string& cp1252);

} // namespace kavro::cli
