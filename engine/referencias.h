#pragma once
// Reference data that several files of a run read: loaded once, on first use, and shared
// until the run ends (the court's accounting events, the expense authorizers, the revenue
// codes and their origin).

#include "engine/execucao.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace kavro::engine {

// `CdsEvento_PCASP`: the suite's event, its court event and the entity's four-character event.
struct EventoPcasp {
    std::string EVENTO_TCE;
    std::string EVENTOENTIDADE;
};
using EventosPcasp = std::map<std::string, EventoPcasp, std::less<>>;
// From "TCE_PCASP.FDB": events of the state "PR" from 2013 on.
const EventosPcasp& eventosPcasp(Execucao& execucao);

// `CdsTabAutorizador`: the authorizer's CPF (without ".", "-", "/") by power, organ and unit.
using ChaveUnidade = std::tuple<std::string, std::string, std::string>;
using Autorizadores = std::map<ChaveUnidade, std::string>;
const Autorizadores& autorizadores(Execucao& execucao);
std::optional<std::string> autorizador(Execucao& execucao, std::string_view poder,
                                       std::string_view orgao, std::string_view unidade);

// `CdsRectab_Origem`: each revenue code's origin code and type.
struct OrigemReceita {
    std::string CODRE_ORIGEM;
    std::string TIPO;
};
using OrigensReceita = std::map<std::string, OrigemReceita, std::less<>>;
const OrigensReceita& origensReceita(Execucao& execucao);

} // namespace kavro::engine
