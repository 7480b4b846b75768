/*
 * Puts the question through the message sink and returns its answer; the caller changes the marks,
 * and only after a true.
 */
#include "shell/ui/marcacaoenvio.h"

#include "shell/messagesink.h"

namespace kavro::ui {

bool confirmarMarcacaoEnvio() {
    return messages().ask(QStringLiteral("Você está prestes a modificar a condição de envio dos "
                                         "registros para o SIM AM\rDeseja realmente executar o "
                                         "procedimento?"),
                          false, QStringLiteral("IMPORTANTE"));
}

} // namespace kavro::ui
