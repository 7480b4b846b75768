#pragma once
// A run's logged findings as comparable text: "file|record|description|resolver" with each
// CR shown as "\r".

#include "engine/logerros.h"

#include <string>
#include <vector>

namespace kavro::test {

inline std::vector<std::string> linhasDoLog(const engine::LogErros& log) {
    std::vector<std::string> r;
    for (const auto& e : log.linhas()) {
        QString linha =
            e.ARQUIVO + "|" + QString::number(e.LINHA) + "|" + e.DESCRICAO + "|" + e.RESOLVER;
        r.push_back(linha.replace(QChar('\r'), QStringLiteral("\\r")).toStdString());
    }
    return r;
}

} // namespace kavro::test
