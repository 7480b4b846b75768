#pragma once
// The sequencing tests' name for the shared recording message sink.

#include "tests/support/arquivos.h"

namespace kavro::test {

using GravadorMensagens = RecordingSink;
using MensagemGravada = RecordingSink::Mensagem;

} // namespace kavro::test
