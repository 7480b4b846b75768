#pragma once

#include "app/cli/args.h"

#include <string>
#include <vector>

namespace kavro::cli {

// Exit codes: 0 success, 1 done with findings, 2 failure, 130 cancelled (Ctrl-C, SIGTERM),
// as a shell reports a program ended by Ctrl-C.
inline constexpr int kOk = 0, kFindings = 1, kFailure = 2, kCancelled = 130;

struct Command {
    const char* name;
    const char* usage;
    const char* help; // what it does and its options, for "COMMAND --help"
    int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& commands();

int runDemo(const std::vector<std::string>& args);
int runInfo(const std::vector<std::string>& args);
int runGerar(const std::vector<std::string>& args);
int runDiario(const std::vector<std::string>& args);
int runArquivos(const std::vector<std::string>& args);
int runLog(const std::vector<std::string>& args);
int runTrava(const std::vector<std::string>& args);
int runSequencias(const std::vector<std::string>& args);
int runSequenciar(const std::vector<std::string>& args);
int runValidar(const std::vector<std::string>& args);
int runVerificar(const std::vector<std::string>& args);

// Prints a failure in Portuguese on standard error; answers kFailure.
int fail(const std::string& message);

} // namespace kavro::cli
