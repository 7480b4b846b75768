#include "tests/support/espera.h"

#include <thread>

namespace kavro::test {

bool esperarInstrucaoEmExecucao(db::Connection& observador, const std::string& trecho,
                                std::chrono::milliseconds limite) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (std::chrono::steady_clock::now() < fim) {
        // Each query runs in a new transaction, so it sees a fresh monitoring snapshot.
        auto r = observador.query("SELECT COUNT(*) FROM MON$STATEMENTS S "
                                  "WHERE S.MON$STATE = 1 AND S.MON$ATTACHMENT_ID <> "
                                  "CURRENT_CONNECTION AND S.MON$SQL_TEXT CONTAINING ?",
                                  {trecho});
        if (r.next() && r.integer(0) > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace kavro::test
