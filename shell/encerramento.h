#pragma once
// Ending the program on SIGINT or SIGTERM as its own cancel would: the running job stops at
// its next row, the connections close on the way out.
//
// The embedded database engine installs handlers of its own for both signals on its first
// attachment; they shut the engine down under the running job and leave the process alive.
// And a signal that lands on any thread interrupts whatever that thread waits for, which
// the engine does not survive at its next detachment. So no handler takes them: both are
// blocked in every thread, from the start of the program (threads inherit the mask), and
// one thread of ours waits for them. It sets the flags below and writes one byte to a pipe:
// a program with an event loop watches the pipe, one without checks pedido() and the cancel
// flag it registered.

#include <atomic>

namespace kavro::encerramento {

// Blocks the signals and starts the waiting thread. Call first thing in main, before any
// thread exists; later calls do nothing.
void instalar();

// Whether a signal asked the program to end, and which (0 when none).
bool pedido();
int sinal();

// The run to cancel when the signal comes: its stop flag is set to 1. nullptr: none.
void cancelarAoReceber(std::atomic<int>* pararProgresso);

// Read end of the pipe; readable once a signal arrived. -1 before instalar().
int descritorLeitura();

} // namespace kavro::encerramento
