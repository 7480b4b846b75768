#pragma once
// The agreements' checks: the sphere of government of one agreement (row check of "Convenio")
// and the inconsistency checker's agreement cross-check, which writes no file.

#include "engine/execucao.h"

#include <QString>

#include <string_view>

namespace kavro::contabil {

// Whether the court's table of spheres of government knows 'esfera' (E, M, X or F).
bool esferaValida(std::string_view esfera);

// Where the clerk fixes an agreement's register: "MÓDULO CONTAS - CADASTRO DE CONVÊNIO (...)".
QString resolverCadastroConvenio(const QString& convenio);

// For the run's entity, month and exercise: agreements of the month still without their
// chronological number (one finding for all), then every agreement of the entity with a
// sphere the court does not know. Records its findings under "Convenio" in the run's log and
// answers whether either step found any.
bool Convenio_INCONS(engine::Execucao& execucao);

} // namespace kavro::contabil
