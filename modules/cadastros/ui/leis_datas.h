#pragma once
// Dates typed in the law windows: "DD/MM/YYYY", a blank mask meaning no date.

#include "shell/db/datetime.h"

#include <QString>

#include <optional>

namespace kavro::cadastros::ui {

QString textoData(const std::optional<db::Date>& d);
// Nothing for an empty or blank-mask text ("  /  /    "); 'valida' false for a text that is
// no date.
std::optional<db::Date> lerData(const QString& texto, bool* valida = nullptr);

} // namespace kavro::cadastros::ui
