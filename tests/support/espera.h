#pragma once
// For tests of two runs at once: waits until another attachment is blocked on a statement.

#include "shell/db/connection.h"

#include <chrono>
#include <string>

namespace kavro::test {

// True once a statement of another attachment whose text contains 'trecho' is running
// (a statement waiting on a lock is running); false after 'limite'. 'observador' must be an
// attachment of its own: one that is waiting would block the question.
bool esperarInstrucaoEmExecucao(db::Connection& observador, const std::string& trecho,
                                std::chrono::milliseconds limite = std::chrono::seconds(30));

} // namespace kavro::test
