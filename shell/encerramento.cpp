/*
 * Turns SIGINT and SIGTERM into state that the program can poll or wait on. instalar() sets up the
 * delivery; a signal then passes through aoReceber(), which records its number, raises the stop
 * flag if one is registered and, outside Windows, writes to the pipe.
 */
#include "shell/encerramento.h"

#include <csignal>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#endif

namespace kavro::encerramento {
namespace {

std::atomic<int> recebido{0};
std::atomic<std::atomic<int>*> parar{nullptr};
int tubo[2] = {-1, -1};

void aoReceber(int numero) {
    recebido.store(numero);
    if (auto* p = parar.load()) p->store(1);
#ifndef _WIN32
    if (tubo[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const auto n = ::write(tubo[1], &c, 1);
    }
#endif
}

#ifdef _WIN32
extern "C" void aoReceberSinal(int numero) {
    aoReceber(numero);
}
#endif

} // namespace

void instalar() {
    static bool instalado = false;
    if (instalado) return;
    instalado = true;
#ifdef _WIN32
    std::signal(SIGINT, aoReceberSinal);
    std::signal(SIGTERM, aoReceberSinal);
#else
    // Non-blocking, so a full pipe cannot hold up the waiting thread.
    if (::pipe(tubo) == 0)
        for (int fd : tubo) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread([sinais] {
        for (;;) {
            int numero = 0;
            if (sigwait(&sinais, &numero) == 0) aoReceber(numero);
        }
    }).detach();
#endif
}

bool pedido() {
    return recebido.load() != 0;
}

int sinal() {
    return recebido.load();
}

void cancelarAoReceber(std::atomic<int>* pararProgresso) {
    // Registers first, then looks for an earlier signal. aoReceber() stores the number before it
    // reads this pointer, so a signal landing in between is still seen. The flag must outlive its
    // registration.
    parar.store(pararProgresso);
    if (pararProgresso && pedido()) pararProgresso->store(1);
}

int descritorLeitura() {
    return tubo[0];
}

} // namespace kavro::encerramento
