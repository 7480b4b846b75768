#pragma once
// At start-up the program brings the sequence register up to date once, as opening the
// manager does: rows of past exercises go away and the client's entity gets its month rows,
// seeded from the numbers already stored.

#include "shell/messagesink.h"

namespace kavro {
class TDM;
}

namespace kavro::seq {

// Never throws and never stops the start-up: whatever goes wrong is reported through 'sink'
// and the program goes on with the register as it was.
void atualizarRegistroNaAbertura(TDM& dm, MessageSink& sink = messages());

} // namespace kavro::seq
